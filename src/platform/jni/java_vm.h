#pragma once
// Where the Java VM comes from. On the phone the application's VM loads the game's library and
// hands itself over in JNI_OnLoad; on the desktop (the tests) the game starts one in-process.
#include <jni.h>

#include <string>
#include <vector>

namespace platform {

// Starts an in-process VM with `classPath` and extra options ("-Xcheck:jni"). A process holds at
// most one VM, for its whole life, so this throws if one already runs or the VM refuses to start.
JavaVM* CreateJavaVm(const std::string& classPath, const std::vector<std::string>& options = {});

// The VM that loaded the library through JNI_OnLoad; null when none did.
JavaVM* LoadedJavaVm();

}  // namespace platform
