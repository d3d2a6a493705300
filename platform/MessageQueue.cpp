/*
 * Passes messages between threads through a deque that is touched only under the mutex.
 */
#include "platform/MessageQueue.h"

namespace platform {

void MessageQueue::post(ThreadMessage message) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(std::move(message));
    posted_.notify_one();
}

std::optional<ThreadMessage> MessageQueue::take(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so a message already there is taken even with zero
    // patience.
    if (!posted_.wait_for(lock, patience, [this] { return !messages_.empty(); }))
        return std::nullopt;
    ThreadMessage oldest = std::move(messages_.front());
    messages_.pop_front();
    return oldest;
}

} // namespace platform
