// The phone's way in: the application's VM loads the game's library and calls JNI_OnLoad. Here the
// app's class loader is in charge, so this is where the message entry is bound.
#include "platform/jni/java_env.h"
#include "platform/jni/java_message_entry.h"
#include "platform/jni/java_vm.h"

#include <atomic>
#include <exception>

namespace platform {

static std::atomic<JavaVM*> loadedVm{nullptr};

JavaVM* LoadedJavaVm() { return loadedVm.load(); }

}  // namespace platform

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    try {
        platform::RegisterMessageEntry(platform::EnvOfThisThread(vm));
    } catch (const std::exception&) {
        return JNI_ERR;  // System.loadLibrary fails loudly: the app lacks com.pinpoint.engine.Bridge
    }
    platform::loadedVm.store(vm);
    return JNI_VERSION_1_6;
}
