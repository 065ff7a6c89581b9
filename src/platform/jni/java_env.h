#pragma once
// Reaching Java from the calling thread: its JNIEnv (attaching a native thread on first use), a
// local-reference frame per call, and pending Java exceptions turned into C++ exceptions.
#include <jni.h>

#include <functional>
#include <string>

namespace platform {

// The env of this thread; a thread the VM has not seen is attached and detached when it ends.
JNIEnv* EnvOfThisThread(JavaVM* vm);

// Local references made inside are released at the end of the scope. A native thread that calls
// Java in a loop never returns to Java, so nothing else would release them.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 32);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

// If Java has an exception pending: clears it and throws std::runtime_error
// "<what>: <the exception's toString()>". `what` is only built on failure.
void ThrowIfJavaFailed(JNIEnv* env, const std::function<std::string()>& what);

}  // namespace platform
