/*
 * Runs Java-facing tests over one VM, created on first use and shared by the whole process. The
 * fixture looks classes up by dotted name, and emptying the call log is itself a static Java call
 * through the same bridge.
 */
#include "jni_test_vm.h"

#include "platform/jni/java_env.h"
#include "platform/jni/java_vm.h"

JavaVM* TestJavaVm() {
    // A function-local static is initialised once, even when several threads ask together, so
    // later calls get the same pointer.
    static JavaVM* vm = platform::CreateJavaVm(PINPOINT_JNI_CLASS_PATH, {"-Xcheck:jni"});
    return vm;
}

JNIEnv* TestEnv() { return platform::EnvOfThisThread(TestJavaVm()); }

void JniBridgeTest::SetUp() {
    TakeCalls();
    bridge.TakeMessages();
}

std::string JniBridgeTest::TakeCalls() { return bridge.TextOf(Static("com.pinpoint.test.CallLog", "take")); }

platform::JavaRef JniBridgeTest::Static(const std::string& className, const std::string& method,
                                        const platform::JavaArgs& args) {
    return bridge.CallStaticObjectMethod(bridge.FindClass(className), method, args);
}

platform::JavaRef JniBridgeTest::GdtActivity() {
    return bridge.GetStaticObjectField(bridge.FindClass("com.pinpoint.engine.Player"), "currentActivity");
}

platform::JavaRef JniBridgeTest::CsjActivity(const std::string& objectName) {
    return Static("com.tolvane.csjad.MainActivity", "GetInstance", {objectName});
}
