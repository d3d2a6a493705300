/*
 * Turns the socket's byte stream into PDUs and back. receivePDU takes a header and stores its
 * length in bodyLeft_, and readBody then counts that down to zero, where the next header is due.
 * Both draw first on ahead_, the unread part of buffer_, and ask the socket only for what is still
 * wanting. failAsLost marks the link as lost before it throws, whereas a refused length only puts
 * the link out of step.
 */
#include "dicom/net/transport/CCustomSocket.h"

#include "dicom/core/DException.h"
#include "dicom/core/Log.h"
#include "dicom/core/Text.h"

#include <system_error>

namespace dicom {
namespace {

constexpr const char* noPDU = "CCustomSocket: Unable to receive PDU";
constexpr const char* noFragment = "CCustomSocket: Cannot receive PDU fragment, WINSOCK err: -1";

// The count of bytes that went out tells which field was cut off: 0 means the type, 1 the reserved
// byte, 2 to 5 the length, and 6 or more the body.
const char* sendFailure(std::size_t bytesSent) {
    if (bytesSent < offsetof(PduHeader, reserved))
        return "CCustomSocket: Unable to send PDU Type";
    if (bytesSent < offsetof(PduHeader, bodyLength))
        return "CCustomSocket: Unable to send PDU header's dummy byte";
    if (bytesSent < sizeof(PduHeader))
        return "CCustomSocket: Unable to send PDU Length";
    return "DBuffer: Socket error-1";
}

void logPDU(std::string_view start, const PduHeader& header) {
    log(concatNumber(start, header.bodyLength.value()) + " bytes");
}

} // namespace

CCustomSocket::Arrival CCustomSocket::awaitBytes() {
    // Bytes that came along with an earlier read already count as an arrival. Waiting on the
    // socket instead could last until the deadline although a PDU is at hand.
    if (!ahead_.empty())
        return Arrival::Bytes;
    try {
        // With an empty first span, whatever arrives lands in buffer_. Nothing is consumed here,
        // so receivePDU still finds the whole header in ahead_.
        ahead_ = std::span(buffer_).first(socket_.receive({}, buffer_));
    } catch (const platform::DeadlinePassed&) {
        link_ = Link::Lost;
        return Arrival::DeadlinePassed;
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::connection_reset)
            failAsLost(noPDU);
        link_ = Link::Lost;
        return Arrival::PeerReset;
    }
    if (!ahead_.empty())
        return Arrival::Bytes;
    link_ = Link::Lost;
    return Arrival::PeerClosed;
}

PduType CCustomSocket::awaitPDU() {
    if (bodyLeft_ == 0)
        receivePDU();
    return pduType();
}

void CCustomSocket::receivePDU() {
    receive(std::as_writable_bytes(std::span(&received_, 1)), noPDU);
    const std::uint32_t length = received_.bodyLength.value();
    // A length of exactly 0x20000 passes, 0x20001 does not. An empty body is refused too:
    // bodyLeft_ would stay 0, and awaitPDU would take the PDU for one already read.
    if (length == 0 || length > maxReceivedLength) {
        // The refused body stays unread, so the next bytes are not a header.
        loseStep();
        throw DException("CCustomSocket: PDU length exceeds 0x20000");
    }
    bodyLeft_ = length;
    logPDU("CCustomSocket: received PDU, length ", received_);
}

void CCustomSocket::requireBody(std::size_t count) const {
    if (count > bodyLeft_)
        throw DException("DTCPStream: exceeded end of buffer");
}

void CCustomSocket::readBody(std::span<std::byte> bytes) {
    // This comes before any byte is taken, so a read past the body's end leaves the position as it
    // was.
    requireBody(bytes.size());
    receive(bytes, noFragment);
    bodyLeft_ -= bytes.size();
}

void CCustomSocket::receive(std::span<std::byte> bytes, const char* errorText) {
    const std::size_t atHand = std::min(bytes.size(), ahead_.size());
    std::ranges::copy(ahead_.first(atHand), bytes.begin());
    ahead_ = ahead_.subspan(atHand);

    // If anything is still wanted here, ahead_ has been used up, so receiveSome is free to
    // overwrite the buffer.
    for (bytes = bytes.subspan(atHand); !bytes.empty();)
        bytes = bytes.subspan(receiveSome(bytes, errorText));
}

std::size_t CCustomSocket::receiveSome(std::span<std::byte> bytes, const char* errorText) {
    // A long read is of pixels, and more of them follow behind the next two headers. Reading no further
    // ahead than those keeps the pixels out of the buffer.
    const bool isLong = bytes.size() >= buffer_.size();
    const auto overflow =
        std::span(buffer_).first(isLong ? sizeof(PduHeader) + sizeof(DPDV) : buffer_.size());

    std::size_t count = 0;
    try {
        count = socket_.receive(bytes, overflow);
    } catch (const std::system_error&) {
        failAsLost(errorText);
    }
    // The peer has closed in the middle of a header or body. Unlike in awaitBytes, that is a
    // failure.
    if (count == 0)
        failAsLost(noPDU);

    // The socket fills the caller's bytes first and then the overflow. If 100 bytes are wanted and
    // 300 arrive, 100 are delivered and the other 200 become ahead_.
    const std::size_t delivered = std::min(count, bytes.size());
    ahead_ = overflow.first(count - delivered);
    return delivered;
}

void CCustomSocket::sendPDU(PduType type, std::span<const std::byte> body, std::span<const std::byte> rest) {
    const PduHeader header{.type = type, .bodyLength = WireLength(body.size() + rest.size())};
    try {
        // The parts go out in one call, so the body need not be copied behind its header.
        socket_.send({std::as_bytes(std::span(&header, 1)), body, rest});
    } catch (const platform::SendError& failure) {
        failAsLost(sendFailure(failure.bytesSent));
    }
    logPDU("CCustomSocket: sent PDU, length ", header);
}

void CCustomSocket::failAsLost(const char* text) {
    link_ = Link::Lost;
    throw DException(text);
}

} // namespace dicom
