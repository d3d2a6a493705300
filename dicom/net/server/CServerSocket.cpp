#include "dicom/net/server/CServerSocket.h"

#include "dicom/core/Log.h"
#include "dicom/core/Text.h"

#include <system_error>

namespace dicom {
namespace {

using Clock = platform::Socket::Clock;
using namespace std::chrono_literals;

constexpr std::chrono::seconds closeTimeout{2};

std::string durationText(std::chrono::milliseconds duration) {
    return duration % 1s == 0ms ? intToString(duration / 1s) + " s" : intToString(duration.count()) + " ms";
}

} // namespace

void CServerSocket::serve() {
    try {
        while (context_.state() != DTCPContext::State::Ended && OnReceive()) {
        }
    } catch (const std::exception& failure) {
        context_.logFailure(failure);
        context_.abort();
    }
    awaitPeersClose();
}

bool CServerSocket::OnReceive() {
    const bool isEstablished = context_.state() == DTCPContext::State::Established;
    socket_.setDeadline(isEstablished ? std::nullopt
                                      : std::optional(Clock::now() + settings_.requestTimeout));
    if (const Arrival arrival = awaitBytes(); arrival != Arrival::Bytes) {
        log(endingOf(arrival, isEstablished));
        context_.abort();
        return false;
    }
    log("CServerSocket: here");
    context_.onServerReceive();
    return true;
}

// A connection that ends between two messages has lost nothing, so this is no failure, whatever the state.
std::string CServerSocket::endingOf(Arrival arrival, bool isEstablished) const {
    const std::string& peer = peerAddress();
    if (arrival == Arrival::DeadlinePassed)
        return "CServerSocket: closing the connection of the peer at " + peer +
               ", which has sent no association request for " + durationText(settings_.requestTimeout);
    return "CServerSocket: the peer at " + peer +
           (arrival == Arrival::PeerReset ? " reset the connection" : " closed the connection") +
           (isEstablished ? " without releasing the association" : "");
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
