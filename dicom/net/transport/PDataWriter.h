#pragma once

#include "dicom/net/transport/TCP_PDATA.h"

#include <vector>

namespace dicom {

/// Cuts a message into fragments, and sends each PDU as soon as it is full. Abandoning a message of which
/// a part has gone out puts the socket out of step.
class TCP_PDATA::Writer final : public TCP_PDATA {
public:
    /// `peerMaxLength` is the longest PDU body that the peer takes, at least minPDULength; 0 if it has no
    /// limit.
    Writer(CCustomSocket& socket, ContextID contextID, std::uint32_t peerMaxLength);
    ~Writer() override;

    /// Ends the current section, and starts the next. A command set has to open with its GroupLength,
    /// which is filled in here.
    void setMode(Section next);

    /// Ends the current section and the message.
    void finish();

private:
    void writeBytes(std::span<const std::byte> bytes) override;

    void endSection();
    void patchCommandGroupLength();
    void addFragments(std::span<const std::byte> bytes);
    void newPDV();
    void closePDV(std::size_t bytesToFollow, bool isLast);
    void sendPDU(std::span<const std::byte> rest = {});
    std::size_t room() const { return maxLength_ - body_.size(); }

    ContextID contextID_;
    std::size_t maxLength_;
    /// Held back until its length is known.
    std::vector<std::byte> command_;
    /// The PDU that is being filled, and where the header of its open PDV lies.
    std::vector<std::byte> body_;
    std::size_t openPDV_ = 0;
    bool partlySent_ = false;
};

} // namespace dicom
