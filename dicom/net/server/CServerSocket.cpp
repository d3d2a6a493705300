#include "dicom/net/server/CServerSocket.h"

#include "dicom/core/Log.h"

#include <system_error>

namespace dicom {
namespace {

using Clock = platform::Socket::Clock;

constexpr std::chrono::seconds closeTimeout{2};

} // namespace

void CServerSocket::serve() {
    try {
        while (context_.state() != DTCPContext::State::Ended)
            OnReceive();
    } catch (const std::exception& failure) {
        logException(failure);
        context_.abort();
    }
    awaitPeersClose();
}

void CServerSocket::OnReceive() {
    const bool isEstablished = context_.state() == DTCPContext::State::Established;
    socket_.setDeadline(isEstablished ? std::nullopt
                                      : std::optional(Clock::now() + settings_.requestTimeout));
    awaitBytes();
    log("CServerSocket: here");
    context_.onServerReceive();
}

// Closing a socket with bytes unread resets the connection, which can cost the peer our last PDU.
void CServerSocket::awaitPeersClose() {
    socket_.endSending();
    socket_.setDeadline(Clock::now() + closeTimeout);
    try {
        for (std::array<std::byte, 4096> ignored; socket_.receive(ignored) > 0;) {
        }
    } catch (const std::system_error&) {
        // The peer has had its time, or has gone.
    }
}

} // namespace dicom
