#pragma once
// The Java bridge over JNI, for the phone. Handles are global references released with the last
// JavaRef copy; methods are found by name from the argument list (String -> Ljava/lang/String;,
// int32 -> I). A Java exception is cleared and rethrown as std::runtime_error with its text.
#include "platform/java_bridge.h"

#include <jni.h>

namespace platform {

class JniJavaBridge final : public JavaBridge {
public:
    // `vm` outlives the bridge: the application's (LoadedJavaVm()) or one from CreateJavaVm.
    // Binds the message entry com.pinpoint.engine.Bridge unless JNI_OnLoad already did.
    explicit JniJavaBridge(JavaVM* vm);

    // Dotted name ("com.tolvane.csjad.MainActivity").
    JavaRef FindClass(const std::string& className) override;
    // A public static field of object type; a null value gives an empty handle.
    JavaRef GetStaticObjectField(const JavaRef& cls, const std::string& field) override;
    // A public static method returning an object (of any declared class); null gives empty.
    JavaRef CallStaticObjectMethod(const JavaRef& cls, const std::string& method, const JavaArgs& args) override;
    void CallVoidMethod(const JavaRef& obj, const std::string& method, const JavaArgs& args) override;
    std::vector<JavaMessage> TakeMessages() override;

    // String.valueOf(obj) as UTF-8: how the game reads a result that is a Java string.
    std::string TextOf(const JavaRef& obj);

private:
    JNIEnv* Env() const;
    JavaRef Hold(JNIEnv* env, jobject local) const;

    JavaVM* vm_;
};

}  // namespace platform
