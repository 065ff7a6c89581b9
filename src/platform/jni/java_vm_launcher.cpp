/*
 * Starts the desktop VM from a class path and options, after making sure none exists, and returns
 * it with the calling thread attached as its main thread.
 */
#include "platform/jni/java_vm.h"

#include <stdexcept>

namespace platform {

JavaVM* CreateJavaVm(const std::string& classPath, const std::vector<std::string>& options) {
    JavaVM* running = nullptr;
    jsize count = 0;
    if (JNI_GetCreatedJavaVMs(&running, 1, &count) == JNI_OK && count > 0)
        throw std::runtime_error("a Java VM already runs in this process");

    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> vmOptions;
    // The options point into texts, so texts must be complete before this loop; a later insert
    // could move the strings.
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint started = JNI_CreateJavaVM(&vm, &env, &args);
    if (started != JNI_OK) throw std::runtime_error("the Java VM did not start (JNI error " + std::to_string(started) + ")");
    return vm;
}

}  // namespace platform
