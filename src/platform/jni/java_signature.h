#pragma once
// JNI type descriptors: of the game's arguments, and of Java types by their Class.getName().
#include "platform/java_bridge.h"

#include <string>

namespace platform {

// "(Ljava/lang/String;I)" for a string and an int.
std::string ParameterDescriptor(const JavaArgs& args);

// "int" -> "I", "com.a.B" -> "Lcom/a/B;", "[Ljava.lang.String;" -> "[Ljava/lang/String;".
std::string DescriptorOfTypeName(const std::string& typeName);

// Object and array descriptors start with L or [; primitives and void are one letter.
inline bool IsObjectDescriptor(const std::string& descriptor) {
    return !descriptor.empty() && (descriptor[0] == 'L' || descriptor[0] == '[');
}

// "com.pinpoint.engine.Player" -> "com/pinpoint/engine/Player", as FindClass wants it.
std::string SlashedClassName(std::string dottedName);

}  // namespace platform
