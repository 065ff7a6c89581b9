/*
 * Gives Java a native SendMessage and turns its calls into queued messages. The calling Java
 * thread only copies the three strings and pushes them, so no scene object is touched there.
 */
#include "platform/jni/java_message_entry.h"

#include "platform/jni/java_env.h"
#include "platform/jni/java_message_queue.h"
#include "platform/jni/java_signature.h"
#include "platform/jni/java_text.h"

#include <atomic>
#include <exception>

namespace platform {

namespace {

std::atomic<bool> registered{false};

// Called by Java on any thread. No C++ exception may cross back into Java: it becomes a Java one.
void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring argument) {
    try {
        JavaMessage message{ReadJavaString(env, objectName), ReadJavaString(env, method), ReadJavaString(env, argument)};
        JavaMessageQueue::Process().Push(std::move(message));
    } catch (const std::exception& e) {
        // ThrowNew only marks the exception pending; Java sees it once this function returns. If
        // FindClass fails, its own exception is pending instead.
        if (jclass error = env->FindClass("java/lang/RuntimeException")) env->ThrowNew(error, e.what());
    }
}

}  // namespace

void RegisterMessageEntry(JNIEnv* env) {
    if (registered.load()) return;
    const auto what = [] { return std::string("Java message entry ") + kMessageEntryClass + ".SendMessage"; };
    LocalFrame frame(env);
    jclass bridge = env->FindClass(SlashedClassName(kMessageEntryClass).c_str());
    // A missing class leaves an exception pending, which must be cleared before RegisterNatives is
    // called.
    ThrowIfJavaFailed(env, what);
    const JNINativeMethod entry{const_cast<char*>("SendMessage"),
                                const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                reinterpret_cast<void*>(&SendMessage)};
    env->RegisterNatives(bridge, &entry, 1);
    ThrowIfJavaFailed(env, what);
    // Set only after both checks pass, so a failed registration can be tried again.
    registered.store(true);
}

}  // namespace platform
