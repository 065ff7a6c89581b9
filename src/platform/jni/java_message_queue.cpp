/*
 * Hands Java messages from the sending threads to the main thread: Push appends under the lock,
 * TakeAll swaps the whole batch out at once.
 */
#include "platform/jni/java_message_queue.h"

#include <utility>

namespace platform {

void JavaMessageQueue::Push(JavaMessage message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<JavaMessage> JavaMessageQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(messages_, {});
}

JavaMessageQueue& JavaMessageQueue::Process() {
    static JavaMessageQueue queue;
    return queue;
}

}  // namespace platform
