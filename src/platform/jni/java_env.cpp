#include "platform/jni/java_env.h"

#include "platform/jni/java_text.h"

#include <stdexcept>

namespace platform {

namespace {

// Detaches at thread end only what was attached here; the thread that created the VM stays.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

thread_local AttachedThread attached;

}  // namespace

JNIEnv* EnvOfThisThread(JavaVM* vm) {
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED) throw std::runtime_error("Java VM refuses this thread (JNI version)");
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("pinpoint"), nullptr};
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK) throw std::runtime_error("cannot attach thread to the Java VM");
    attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    if (env_->PushLocalFrame(capacity) != 0) {
        env_ = nullptr;  // nothing pushed, nothing to pop
        ThrowIfJavaFailed(env, [] { return std::string("Java local frame"); });
    }
}

LocalFrame::~LocalFrame() {
    if (env_ != nullptr) env_->PopLocalFrame(nullptr);
}

// toString() of the thrown object; called with no exception pending.
static std::string Describe(JNIEnv* env, jthrowable thrown) {
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    if (env->ExceptionCheck()) {  // failing while describing a failure: keep the first one
        env->ExceptionClear();
        return "unknown Java exception";
    }
    std::string described = ReadJavaString(env, static_cast<jstring>(text));
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(throwable);
    return described;
}

void ThrowIfJavaFailed(JNIEnv* env, const std::function<std::string()>& what) {
    if (!env->ExceptionCheck()) return;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string described = Describe(env, thrown);
    env->DeleteLocalRef(thrown);
    throw std::runtime_error(what() + ": " + described);
}

}  // namespace platform

