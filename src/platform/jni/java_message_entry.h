#pragma once
// The native side of com.pinpoint.engine.Bridge:
//     public static native void SendMessage(String objectName, String method, String arg);
// Each call queues a JavaMessage on the process queue (a null string reads as "").
#include <jni.h>

namespace platform {

inline constexpr const char* kMessageEntryClass = "com.pinpoint.engine.Bridge";

// Binds Bridge.SendMessage; once per process, later calls do nothing. Throws when the class or
// its method is missing.
void RegisterMessageEntry(JNIEnv* env);

}  // namespace platform
