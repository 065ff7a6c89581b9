/*
 * Finds the exact type descriptors JNI demands by asking java.lang.Class and its Field and Method
 * objects. Calls go through Reflect, which turns a Java exception into a C++ one, and the type
 * names that come back become descriptors in DescriptorOfTypeName. The public functions open a
 * LocalFrame first, so references left behind by an early throw are released with it.
 */
#include "platform/jni/java_reflection.h"

#include "platform/jni/java_env.h"
#include "platform/jni/java_signature.h"
#include "platform/jni/java_text.h"

#include <stdexcept>

namespace platform {

namespace {

// An object-returning instance method of a JDK class, called on `target`; the result is a local ref.
template <class... Args>
jobject Reflect(JNIEnv* env, const char* owner, const char* name, const char* signature, jobject target, Args... args) {
    const auto what = [&] { return std::string("Java reflection ") + name; };
    jclass ownerClass = env->FindClass(owner);
    ThrowIfJavaFailed(env, what);
    jmethodID id = env->GetMethodID(ownerClass, name, signature);
    // Checked after each step, since JNI allows hardly any call while an exception is pending.
    ThrowIfJavaFailed(env, what);
    // The method ID stays valid without this reference, as core JDK classes like these are not
    // unloaded.
    env->DeleteLocalRef(ownerClass);
    jobject result = env->CallObjectMethod(target, id, args...);
    ThrowIfJavaFailed(env, what);
    return result;
}

// A String-returning reflection call, read and released.
std::string ReflectText(JNIEnv* env, const char* owner, const char* name, jobject target) {
    auto text = static_cast<jstring>(Reflect(env, owner, name, "()Ljava/lang/String;", target));
    std::string read = ReadJavaString(env, text);
    env->DeleteLocalRef(text);
    return read;
}

std::string TypeName(JNIEnv* env, jobject type) { return ReflectText(env, "java/lang/Class", "getName", type); }

std::string TypeDescriptor(JNIEnv* env, jobject type) { return DescriptorOfTypeName(TypeName(env, type)); }

}  // namespace

std::string ClassNameOf(JNIEnv* env, jclass cls) {
    // This runs while another error's message is being built, so a failure here gives "?" instead
    // of replacing that error.
    try {
        LocalFrame frame(env);
        return TypeName(env, cls);
    } catch (const std::runtime_error&) {
        return "?";
    }
}

std::string FieldDescriptor(JNIEnv* env, jclass cls, const std::string& field) {
    LocalFrame frame(env);
    jstring name = NewJavaString(env, field);
    ThrowIfJavaFailed(env, [] { return std::string("Java string"); });
    jobject found = nullptr;
    try {
        found = Reflect(env, "java/lang/Class", "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", cls, name);
    } catch (const std::runtime_error& e) {  // NoSuchFieldException: say which field
        throw std::runtime_error("Java field " + ClassNameOf(env, cls) + "." + field + " not found (" + e.what() + ")");
    }
    return TypeDescriptor(env, Reflect(env, "java/lang/reflect/Field", "getType", "()Ljava/lang/Class;", found));
}

std::string ReturnDescriptor(JNIEnv* env, jclass cls, const std::string& method, const std::string& parameters) {
    LocalFrame frame(env);
    auto methods = static_cast<jobjectArray>(Reflect(env, "java/lang/Class", "getMethods", "()[Ljava/lang/reflect/Method;", cls));
    const jsize count = env->GetArrayLength(methods);
    for (jsize i = 0; i < count; ++i) {
        // Freed on each pass, continue included: a class may have hundreds of methods, and their
        // references would otherwise pile up in the outer frame.
        LocalFrame perMethod(env);
        jobject candidate = env->GetObjectArrayElement(methods, i);
        if (ReflectText(env, "java/lang/reflect/Method", "getName", candidate) != method) continue;
        auto types = static_cast<jobjectArray>(
            Reflect(env, "java/lang/reflect/Method", "getParameterTypes", "()[Ljava/lang/Class;", candidate));
        // Rebuilds the parameter list to compare as text: a method taking (String, int) gives
        // "(Ljava/lang/String;I)". The match is exact, so a method taking Object does not match a
        // string argument.
        std::string declared = "(";
        for (jsize p = 0, n = env->GetArrayLength(types); p < n; ++p) {
            jobject type = env->GetObjectArrayElement(types, p);
            declared += TypeDescriptor(env, type);
            env->DeleteLocalRef(type);
        }
        if (declared + ")" != parameters) continue;
        // The first match wins. Static or not is not checked here; the caller's GetStaticMethodID
        // settles that.
        return TypeDescriptor(env, Reflect(env, "java/lang/reflect/Method", "getReturnType", "()Ljava/lang/Class;", candidate));
    }
    return {};
}

}  // namespace platform
