#pragma once

#include <any>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace platform {

struct ThreadMessage {
    /// Tells the receiver what the content is.
    unsigned id;
    std::any content;
};

/// The messages for one thread, in the order in which other threads posted them.
class MessageQueue {
public:
    /// Never waits for the receiver.
    void post(ThreadMessage message);

    /// The oldest message; none if the queue stays empty for so long.
    std::optional<ThreadMessage> take(std::chrono::milliseconds patience);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<ThreadMessage> messages_;
};

} // namespace platform
