#pragma once

#include "platform/FileDescriptor.h"

#include <chrono>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace platform {

/// The connection failed after the system had taken only some of the bytes, or none.
struct SendError : std::system_error {
    SendError(const std::system_error& cause, std::size_t bytesSent)
        : system_error(cause), bytesSent(bytesSent) {}

    std::size_t bytesSent;
};

/// receive() waited until the deadline, and nothing came.
struct DeadlinePassed : std::system_error {
    DeadlinePassed() : system_error(std::make_error_code(std::errc::timed_out), "receive") {}
};

/// One end of a connected stream socket. Its calls block, and a peer that has gone never raises a signal.
class Socket {
public:
    using Clock = std::chrono::steady_clock;

    /// The address is the peer's, as the log names it.
    Socket(FileDescriptor descriptor, std::string peerAddress)
        : descriptor_(std::move(descriptor)), peerAddress_(std::move(peerAddress)) {}

    /// Two sockets connected to each other, without a network. Each names the other as "local".
    static std::pair<Socket, Socket> pair();

    /// Where the peer was when the connection was made, such as "127.0.0.1:40312". It is known even once the
    /// peer has gone.
    const std::string& peerAddress() const { return peerAddress_; }

    /// For a TCP connection of requests and answers: neither end is kept waiting by the other's timers,
    /// and a peer that has vanished is noticed in the end.
    void tuneForDialogue();

    /// Waits for bytes, and returns how many came: 0 once the peer has closed. Those that do not fit
    /// `target` go on into `overflow`.
    std::size_t receive(std::span<std::byte> target, std::span<std::byte> overflow = {});

    /// Sends all the parts, with one system call if the system takes them. Throws SendError.
    void send(std::initializer_list<std::span<const std::byte>> parts);

    /// From this time on, receive() fails with DeadlinePassed.
    void setDeadline(std::optional<Clock::time_point> deadline) { deadline_ = deadline; }

    /// The peer reads what has been sent, and then the end of the stream.
    void endSending() const;

    /// Ends every call, now and later. Alone among the operations, it may come from another thread.
    void interrupt() const;

private:
    void acknowledgePromptly() const;
    void awaitBytesUntil(Clock::time_point deadline) const;

    FileDescriptor descriptor_;
    std::string peerAddress_;
    std::optional<Clock::time_point> deadline_;
    bool tuned_ = false;
};

} // namespace platform
