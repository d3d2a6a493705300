#pragma once

#include "dicom/net/transport/CCustomSocket.h"

namespace dicom {

/// One DIMSE message as a stream: its command set and then, if it has one, its data set. Both travel in
/// fragments, inside P-DATA-TF PDUs, on one presentation context.
class TCP_PDATA : public DStreamBase {
public:
    class Reader;
    class Writer;

    enum class Section { None, CommandSet, DataSet };

    /// The longest PDU body that this system sends, and asks its peers to send.
    static constexpr std::uint32_t maxPDULength = 0x4000;
    /// The shortest that can carry data: a PDV's header and two bytes, since peers refuse a fragment of odd
    /// length. A peer that takes less is refused at the association.
    static constexpr std::uint32_t minPDULength = sizeof(DPDV) + 2;

protected:
    TCP_PDATA(CCustomSocket& socket, StreamMode mode) : DStreamBase(mode), socket_(socket) {}

    CCustomSocket& socket() const { return socket_; }
    Section section() const { return section_; }

    /// Throws DPDATA_Exception unless the section is the next in order.
    void enter(Section next);

private:
    void readBytes(std::span<std::byte>) override { failRead(); }
    void writeBytes(std::span<const std::byte>) override { failWrite(); }

    CCustomSocket& socket_;
    Section section_ = Section::None;
};

} // namespace dicom
