#pragma once

#include "dicom/net/transport/Headers.h"
#include "platform/Socket.h"

namespace dicom {

/// A connection as a row of PDUs in each direction. Every failure is a DException.
///
/// The body of a received PDU is not held here. It is read piece by piece, so that pixel data can go
/// from the system straight to where it is wanted.
class CCustomSocket {
public:
    static constexpr std::uint32_t maxReceivedLength = 0x20000;

    /// The socket has to outlive this object.
    explicit CCustomSocket(platform::Socket& socket) : socket_(socket) {}

    /// How a wait for the next PDU ended.
    enum class Arrival { Bytes, PeerClosed, PeerReset, DeadlinePassed };

    /// Waits until there is something to read. A connection that the peer closes or resets before the next
    /// PDU has begun, as many toolkits end one, or that stays silent until the socket's deadline, is over
    /// but has failed in nothing: this returns that, and the connection is lost. Any other failure of the
    /// connection is thrown.
    Arrival awaitBytes();

    /// Waits for the header of a PDU. The one before has to have been read to its end.
    void receivePDU();
    /// The type of the PDU that holds the next unread byte. If the last one has been read to its end,
    /// this receives another.
    PduType awaitPDU();
    /// The type of the PDU last received.
    PduType pduType() const { return received_.type; }

    /// How much of the received PDU's body is still to be read.
    std::size_t bodyLeft() const { return bodyLeft_; }
    /// Throws unless that is `count` bytes at least.
    void requireBody(std::size_t count) const;
    void readBody(std::span<std::byte> bytes);

    /// The body is the two parts, one after the other.
    void sendPDU(PduType type, std::span<const std::byte> body, std::span<const std::byte> rest = {});

    /// Whether both ends still agree where the next message starts. Nothing restores that.
    bool isInStep() const { return link_ == Link::InStep; }
    void loseStep() { link_ = std::max(link_, Link::OutOfStep); }

    /// Whether the peer has closed, vanished or been silent for too long.
    bool isLost() const { return link_ == Link::Lost; }

    /// Where the peer was when it connected, for the log.
    const std::string& peerAddress() const { return socket_.peerAddress(); }

private:
    enum class Link { InStep, OutOfStep, Lost };

    void receive(std::span<std::byte> bytes, const char* errorText);
    std::size_t receiveSome(std::span<std::byte> bytes, const char* errorText);
    [[noreturn]] void failAsLost(const char* text);

    platform::Socket& socket_;
    Link link_ = Link::InStep;
    PduHeader received_;
    std::size_t bodyLeft_ = 0;

    /// Saves a system call for each of a data set's many short values.
    std::array<std::byte, 4096> buffer_;
    /// The part of the buffer that has arrived and not been read.
    std::span<const std::byte> ahead_;
};

} // namespace dicom
