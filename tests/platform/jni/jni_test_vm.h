#pragma once
// The one Java VM of a test process (a process can start only one), with the test classes on its
// class path and JNI checking on, and a fixture with a bridge over it.
#include "platform/jni/jni_java_bridge.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

JavaVM* TestJavaVm();
JNIEnv* TestEnv();  // of the calling thread

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override;  // forgets calls and messages left by earlier tests

    // What the stand-in activities received since the last take, one call a line.
    std::string TakeCalls();
    platform::JavaRef Static(const std::string& className, const std::string& method, const platform::JavaArgs& args = {});
    platform::JavaRef GdtActivity();  // the engine player's current activity
    platform::JavaRef CsjActivity(const std::string& objectName = "TtadManager");

    platform::JniJavaBridge bridge{TestJavaVm()};
};
