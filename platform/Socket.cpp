/*
 * Moves bytes over a connected stream socket with scatter and gather calls, so that several
 * buffers need one system call. receive() first waits for the deadline, if one is set, and then
 * reads; on a tuned socket it tries without blocking before it settles down to wait. send()
 * repeats its call until the system has taken all the bytes, and counts them for the error it
 * throws.
 */
#include "platform/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

// The options only make a connection faster or shorter-lived, so one that is refused is no failure.
void switchOn(const FileDescriptor& socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket.get(), level, option, &on, sizeof on);
}

iovec vectorOf(std::span<const std::byte> bytes) {
    // An iovec serves reading and writing alike and has no const form. For the parts of send() the
    // cast is harmless, as sendmsg() only reads them.
    return {const_cast<std::byte*>(bytes.data()), bytes.size()};
}

msghdr messageOf(std::span<iovec> vectors) {
    msghdr message{};
    message.msg_iov = vectors.data();
    message.msg_iovlen = vectors.size();
    return message;
}

// Drops the vectors that are used up and shortens the next. With vectors of 4 and 10 bytes and a
// count of 6, the first goes and the second starts 2 bytes later with 8 left. Empty vectors at the
// front go even at a count of 0.
std::span<iovec> withoutFirstBytes(std::span<iovec> vectors, std::size_t count) {
    for (; !vectors.empty() && count >= vectors.front().iov_len; vectors = vectors.subspan(1))
        count -= vectors.front().iov_len;
    if (!vectors.empty()) {
        vectors.front().iov_base = static_cast<std::byte*>(vectors.front().iov_base) + count;
        vectors.front().iov_len -= count;
    }
    return vectors;
}

} // namespace

std::pair<Socket, Socket> Socket::pair() {
    std::array<int, 2> ends;
    systemCall("socketpair",
               [&] { return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()); });
    return {Socket(FileDescriptor(ends[0]), "local"), Socket(FileDescriptor(ends[1]), "local")};
}

void Socket::tuneForDialogue() {
    tuned_ = true;
    switchOn(descriptor_, IPPROTO_TCP, TCP_NODELAY);
    switchOn(descriptor_, SOL_SOCKET, SO_KEEPALIVE);
}

// The system delays an acknowledgement in the hope of sending it with an answer. A sender that holds back
// a short segment until the one before is acknowledged would then wait for 40 ms, and so would we.
void Socket::acknowledgePromptly() const {
    switchOn(descriptor_, IPPROTO_TCP, TCP_QUICKACK);
}

std::size_t Socket::receive(std::span<std::byte> target, std::span<std::byte> overflow) {
    if (deadline_)
        awaitBytesUntil(*deadline_);
    std::array vectors{vectorOf(target), vectorOf(overflow)};
    msghdr message = messageOf(vectors);
    if (tuned_) {
        // Bytes that are already there are returned without touching the option. Only when there
        // are none, and the call is about to block, is the prompt acknowledgement asked for; it
        // has to be asked for again each time, since the system does not keep it on.
        if (const auto count = ::recvmsg(descriptor_.get(), &message, MSG_DONTWAIT); count >= 0)
            return count;
        if (errno != EAGAIN)
            throwSystemError("receive");
        acknowledgePromptly();
    }
    return systemCall("receive", [&] { return ::recvmsg(descriptor_.get(), &message, 0); });
}

void Socket::awaitBytesUntil(Clock::time_point deadline) const {
    pollfd wanted{descriptor_.get(), POLLIN, 0};
    const int ready = systemCall("poll", [&] {
        // Rounded up, or the last fraction of a millisecond would become 0 and end the wait too
        // early. A deadline that has passed gives 0 without a poll, even if bytes are waiting.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 ? ::poll(&wanted, 1, static_cast<int>(left)) : 0;
    });
    // A peer that closed or failed also makes poll() return more than 0, and the read that follows
    // reports it.
    if (ready == 0)
        throw DeadlinePassed();
}

void Socket::send(std::initializer_list<std::span<const std::byte>> parts) {
    std::vector<iovec> vectors(parts.size());
    std::ranges::transform(parts, vectors.begin(), vectorOf);

    std::size_t total = 0;
    try {
        for (std::span<iovec> unsent = vectors; !unsent.empty();) {
            // Built anew in each round, because both the first vector and their number change
            // after a partial send.
            const msghdr message = messageOf(unsent);
            const std::size_t count =
                systemCall("send", [&] { return ::sendmsg(descriptor_.get(), &message, MSG_NOSIGNAL); });
            unsent = withoutFirstBytes(unsent, count);
            total += count;
        }
    } catch (const std::system_error& failure) {
        throw SendError(failure, total);
    }
}

void Socket::endSending() const {
    ::shutdown(descriptor_.get(), SHUT_WR);
}

// Shuts the connection down but leaves the descriptor open, so its number cannot pass to another
// file while a different thread is still blocked on it.
void Socket::interrupt() const {
    ::shutdown(descriptor_.get(), SHUT_RDWR);
}

} // namespace platform
