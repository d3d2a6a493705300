#pragma once

#include "dicom/net/transport/TCP_PDATA.h"

namespace dicom {

/// Joins the fragments of a message, and receives further PDUs as they are needed. The limit is set when
/// a section's last fragment is reached. A fragment that does not belong puts the socket out of step.
class TCP_PDATA::Reader final : public TCP_PDATA {
public:
    /// The message starts at what is left of the socket's received P-DATA-TF.
    explicit Reader(CCustomSocket& socket) : TCP_PDATA(socket, StreamMode::Input) {}

    /// Drops what is left of the current section, and waits for the start of the next.
    void expect(Section next);

    /// Drops what is left of the current section, through its last fragment.
    void skipSection();

    bool atEnd() override;
    bool comesFromPeer() const override { return true; }

    /// The unread bytes of the current fragment. Once atEnd() has answered no, there is at least one.
    std::size_t fragmentLeft() const { return fragmentLeft_; }

    /// Known once the command set has been expected.
    ContextID contextID() const { return contextID_.value(); }

private:
    void readBytes(std::span<std::byte> bytes) override;

    void nextPDV();
    void fetchPDU();
    DPDV receivePDV();
    void checkBelongs(const DPDV& pdv);

    std::optional<ContextID> contextID_;
    std::size_t fragmentLeft_ = 0;
    /// The size of the section's fragments so far, with the whole of the current one.
    std::uint64_t total_ = 0;
    bool inLastFragment_ = true;
};

} // namespace dicom
