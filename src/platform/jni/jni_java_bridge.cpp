/*
 * Runs the game's Java calls through JNI. A typical call takes the JNIEnv of the current thread,
 * opens a LocalFrame for temporaries, works out the descriptor, looks up the ID, makes the call
 * and turns a Java exception into a C++ one along the way. Object results leave as global
 * references, made by Hold before the frame closes. Messages from Java take the other direction,
 * through the process queue, and wait there until TakeMessages.
 */
#include "platform/jni/jni_java_bridge.h"

#include "platform/jni/java_env.h"
#include "platform/jni/java_message_entry.h"
#include "platform/jni/java_message_queue.h"
#include "platform/jni/java_reflection.h"
#include "platform/jni/java_signature.h"
#include "platform/jni/java_text.h"

#include <stdexcept>

namespace platform {

namespace {

// Stops an empty handle before JNI sees it, since a null reference there can crash the VM. The
// pointer returned is borrowed: ref must outlive its use.
jobject Handle(const JavaRef& ref, const char* use) {
    if (!ref) throw std::runtime_error(std::string("Java ") + use + " on an empty handle");
    return static_cast<jobject>(ref.get());
}

// The arguments as jvalues; the strings are local refs of the caller's frame.
std::vector<jvalue> Marshal(JNIEnv* env, const JavaArgs& args) {
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const JavaArg& arg : args) {
        jvalue value{};
        if (const auto* text = std::get_if<std::string>(&arg)) {
            value.l = NewJavaString(env, *text);
            // A pending exception from one string must be dealt with before the next NewString.
            ThrowIfJavaFailed(env, [] { return std::string("Java string argument"); });
        } else {
            value.i = std::get<std::int32_t>(arg);
        }
        values.push_back(value);
    }
    return values;
}

}  // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm) : vm_(vm) {
    if (vm_ == nullptr) throw std::invalid_argument("JniJavaBridge needs a Java VM");
    RegisterMessageEntry(Env());
}

JNIEnv* JniJavaBridge::Env() const { return EnvOfThisThread(vm_); }

// Turns a local reference, which dies with its frame, into a global one that the last JavaRef copy
// deletes.
JavaRef JniJavaBridge::Hold(JNIEnv* env, jobject local) const {
    if (local == nullptr) return {};
    jobject global = env->NewGlobalRef(local);
    if (global == nullptr) throw std::runtime_error("Java is out of global references");
    // The deleter captures the VM and not this, so a handle may outlive the bridge. It looks up
    // the JNIEnv at release because the last copy may die on another thread.
    JavaVM* vm = vm_;
    return JavaRef(std::shared_ptr<void>(global, [vm](void* ref) {
        try {
            EnvOfThisThread(vm)->DeleteGlobalRef(static_cast<jobject>(ref));
        } catch (const std::exception&) {  // a thread the VM will not take: the ref stays behind
        }
    }));
}

JavaRef JniJavaBridge::FindClass(const std::string& className) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    jclass cls = env->FindClass(SlashedClassName(className).c_str());
    ThrowIfJavaFailed(env, [&] { return "Java class " + className + " not found"; });
    return Hold(env, cls);
}

JavaRef JniJavaBridge::GetStaticObjectField(const JavaRef& clsRef, const std::string& field) {
    auto cls = static_cast<jclass>(Handle(clsRef, "static field read"));
    JNIEnv* env = Env();
    LocalFrame frame(env);
    // GetStaticFieldID wants the declared type, not the class of the value, so it is read first.
    const std::string type = FieldDescriptor(env, cls, field);
    const auto what = [&] { return "Java field " + ClassNameOf(env, cls) + "." + field + " " + type; };
    // GetStaticObjectField on an int field would be undefined, hence the check.
    if (!IsObjectDescriptor(type)) throw std::runtime_error(what() + " holds no object");
    jfieldID id = env->GetStaticFieldID(cls, field.c_str(), type.c_str());
    ThrowIfJavaFailed(env, what);
    jobject value = env->GetStaticObjectField(cls, id);
    ThrowIfJavaFailed(env, what);
    return Hold(env, value);
}

JavaRef JniJavaBridge::CallStaticObjectMethod(const JavaRef& clsRef, const std::string& method, const JavaArgs& args) {
    auto cls = static_cast<jclass>(Handle(clsRef, "static call"));
    JNIEnv* env = Env();
    LocalFrame frame(env);
    const std::string parameters = ParameterDescriptor(args);
    const std::string result = ReturnDescriptor(env, cls, method, parameters);
    const auto what = [&] { return "Java static method " + ClassNameOf(env, cls) + "." + method + parameters + result; };
    // A method that exists with other parameter types also ends here, as the comparison is exact.
    if (result.empty()) throw std::runtime_error(what() + " not found");
    if (!IsObjectDescriptor(result)) throw std::runtime_error(what() + " returns no object");
    // For the arguments "a" and 3 and a declared Object result this looks up
    // "(Ljava/lang/String;I)Ljava/lang/Object;".
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), (parameters + result).c_str());
    ThrowIfJavaFailed(env, what);
    const std::vector<jvalue> values = Marshal(env, args);
    jobject returned = env->CallStaticObjectMethodA(cls, id, values.data());
    ThrowIfJavaFailed(env, what);
    return Hold(env, returned);
}

void JniJavaBridge::CallVoidMethod(const JavaRef& objRef, const std::string& method, const JavaArgs& args) {
    jobject obj = Handle(objRef, "call");
    JNIEnv* env = Env();
    LocalFrame frame(env);
    // The runtime class, so methods that a subclass adds are found too.
    jclass cls = env->GetObjectClass(obj);
    // The return type is fixed as void, so no reflection is needed; a method that returns a value
    // is not found.
    const std::string signature = ParameterDescriptor(args) + "V";
    const auto what = [&] { return "Java method " + ClassNameOf(env, cls) + "." + method + signature; };
    jmethodID id = env->GetMethodID(cls, method.c_str(), signature.c_str());
    ThrowIfJavaFailed(env, what);
    const std::vector<jvalue> values = Marshal(env, args);
    env->CallVoidMethodA(obj, id, values.data());
    ThrowIfJavaFailed(env, what);
}

std::vector<JavaMessage> JniJavaBridge::TakeMessages() { return JavaMessageQueue::Process().TakeAll(); }

std::string JniJavaBridge::TextOf(const JavaRef& objRef) {
    // The same text that String.valueOf gives for null.
    if (!objRef) return "null";
    JNIEnv* env = Env();
    LocalFrame frame(env);
    jclass string = env->FindClass("java/lang/String");
    ThrowIfJavaFailed(env, [] { return std::string("Java String"); });
    jmethodID valueOf = env->GetStaticMethodID(string, "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
    ThrowIfJavaFailed(env, [] { return std::string("Java String.valueOf"); });
    // Runs the object's toString(), which may throw; should it return null, the result is "".
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(string, valueOf, static_cast<jobject>(objRef.get())));
    ThrowIfJavaFailed(env, [] { return std::string("Java String.valueOf"); });
    return ReadJavaString(env, text);
}

}  // namespace platform
