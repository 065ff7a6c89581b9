#pragma once
// Messages from Java waiting for the main thread. Java sends from whatever thread it is on (an ad
// SDK's callback thread), so the queue alone is locked; delivery happens on the main thread.
#include "platform/java_bridge.h"

#include <mutex>
#include <vector>

namespace platform {

class JavaMessageQueue {
public:
    void Push(JavaMessage message);
    std::vector<JavaMessage> TakeAll();  // in the order pushed

    // The one queue the Java entry feeds; there is one Java side per process.
    static JavaMessageQueue& Process();

private:
    std::mutex mutex_;
    std::vector<JavaMessage> messages_;
};

}  // namespace platform
