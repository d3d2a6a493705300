/*
 * Packs a message into PDVs and PDUs. setMode reserves a PDV header in body_, writes add fragments
 * behind it, and finish closes the last PDV and sends the remainder. Data set bytes leave whenever
 * a PDU is full, but a command set is gathered in command_ first, because its length stands at its
 * start. The command set comes first, then the data set if there is one, then finish.
 */
#include "dicom/net/transport/PDataWriter.h"

#include "dicom/core/DException.h"

#include <cstring>
#include <stdexcept>

namespace dicom {
namespace {

std::size_t lengthToSend(std::uint32_t peerMaxLength) {
    if (peerMaxLength == 0)
        return TCP_PDATA::maxPDULength;
    if (peerMaxLength < TCP_PDATA::minPDULength)
        throw std::logic_error("a peer that takes no data is refused at the association");
    // An odd limit is rounded down, say 16383 to 16382, so that a full PDU leaves an even number
    // of bytes behind its 6-byte PDV header.
    return std::min(peerMaxLength - peerMaxLength % 2, TCP_PDATA::maxPDULength);
}

} // namespace

TCP_PDATA::Writer::Writer(CCustomSocket& socket, ContextID contextID, std::uint32_t peerMaxLength)
    : TCP_PDATA(socket, StreamMode::Output), contextID_(contextID), maxLength_(lengthToSend(peerMaxLength)) {}

TCP_PDATA::Writer::~Writer() {
    if (partlySent_)
        socket().loseStep();
}

void TCP_PDATA::Writer::setMode(Section next) {
    if (section() == Section::CommandSet)
        endSection();
    enter(next);
    // The new PDV needs room for its header and two bytes. If less is left, the PDU goes out
    // short.
    if (room() < minPDULength)
        sendPDU();
    newPDV();
}

void TCP_PDATA::Writer::finish() {
    endSection();
    sendPDU();
    partlySent_ = false;
}

void TCP_PDATA::Writer::writeBytes(std::span<const std::byte> bytes) {
    if (section() == Section::DataSet)
        addFragments(bytes);
    else
        command_.insert(command_.end(), bytes.begin(), bytes.end());
}

void TCP_PDATA::Writer::endSection() {
    if (section() == Section::None)
        throw DPDATA_Exception();
    if (section() == Section::CommandSet) {
        patchCommandGroupLength();
        addFragments(command_);
    }
    closePDV(0, true);
}

void TCP_PDATA::Writer::patchCommandGroupLength() {
    // Tag and length take 8 bytes and the value 4. The value counts what follows it: a command set
    // of 80 bytes gets 80 - 12 = 68.
    constexpr std::size_t valueOffset = 8;
    constexpr std::size_t elementSize = valueOffset + sizeof(std::uint32_t);
    if (command_.size() < elementSize)
        throw DPDATA_Exception();
    const auto length = static_cast<std::uint32_t>(command_.size() - elementSize);
    std::memcpy(&command_[valueOffset], &length, sizeof length);
}

// What fills a PDU is sent from where it lies. Only the remainder is copied.
void TCP_PDATA::Writer::addFragments(std::span<const std::byte> bytes) {
    // Bytes that fill the PDU exactly are sent at once. With a maximum of 16384, a fresh PDV has
    // room for 16378 bytes; writing just these leaves a new, empty PDV, which endSection then
    // closes as the last fragment.
    for (std::size_t count = room(); bytes.size() >= count; count = room()) {
        closePDV(count, false);
        sendPDU(bytes.first(count));
        bytes = bytes.subspan(count);
        newPDV();
    }
    body_.insert(body_.end(), bytes.begin(), bytes.end());
}

void TCP_PDATA::Writer::newPDV() {
    openPDV_ = body_.size();
    body_.resize(openPDV_ + sizeof(DPDV));
}

void TCP_PDATA::Writer::closePDV(std::size_t bytesToFollow, bool isLast) {
    // The fragment is what body_ holds behind the reserved header, plus the bytes that sendPDU
    // will append from the caller's memory.
    const std::size_t fragmentSize = body_.size() - openPDV_ - sizeof(DPDV) + bytesToFollow;
    DPDV pdv{WireLength(fragmentSize + DPDV::countedHeaderBytes), contextID_};
    if (section() == Section::CommandSet)
        pdv.control |= DPDV::commandBit;
    if (isLast)
        pdv.control |= DPDV::lastBit;
    std::memcpy(&body_[openPDV_], &pdv, sizeof pdv);
}

void TCP_PDATA::Writer::sendPDU(std::span<const std::byte> rest) {
    // Set before the send, which can fail after some bytes have gone out.
    partlySent_ = true;
    socket().sendPDU(PduType::PData, body_, rest);
    body_.clear();
}

} // namespace dicom
