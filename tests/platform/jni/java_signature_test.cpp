/*
 * Checks the type descriptors that JNI uses to pick a method, built from C++ arguments or from the
 * names Java gives its classes.
 */
#include "platform/jni/java_signature.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(JavaSignature, ParametersFollowTheArgumentsInOrder) {
    EXPECT_EQ(ParameterDescriptor({}), "()");
    EXPECT_EQ(ParameterDescriptor({std::string("GdtAd")}), "(Ljava/lang/String;)");
    EXPECT_EQ(ParameterDescriptor({std::string("a"), 1, 2, std::string("b")}), "(Ljava/lang/String;IILjava/lang/String;)");
}

TEST(JavaSignature, TypeNamesBecomeDescriptors) {
    // Array names already have descriptor form and only change dots to slashes, while a plain
    // class name also gains the L and the semicolon.
    const std::pair<const char*, const char*> cases[] = {
        {"int", "I"}, {"void", "V"}, {"boolean", "Z"}, {"long", "J"},
        {"java.lang.Object", "Ljava/lang/Object;"},
        {"com.tolvane.csjad.MainActivity", "Lcom/tolvane/csjad/MainActivity;"},
        {"[Ljava.lang.String;", "[Ljava/lang/String;"}, {"[I", "[I"},
    };
    for (const auto& [name, descriptor] : cases) EXPECT_EQ(DescriptorOfTypeName(name), descriptor) << name;
    EXPECT_TRUE(IsObjectDescriptor("Ljava/lang/Object;"));
    // An array is an object in Java even when its elements are ints.
    EXPECT_TRUE(IsObjectDescriptor("[I"));
    EXPECT_FALSE(IsObjectDescriptor("V"));
}
