#pragma once

#include "dicom/net/pdu/DPresentationContextItem.h"
#include "dicom/net/pdu/DUserInformationItem.h"

namespace dicom {

/// The one version of the protocol, as its bit in the field of versions.
inline constexpr std::uint16_t protocolVersion1 = 0x0001;

using DApplicationContextItem = UIDItem<ItemType::ApplicationContext>;

/// The fixed fields that an acceptance repeats byte for byte, as they lie in the PDU.
struct AssociationTitles {
    /// These throw DVREncodingException for a title that is not a valid one.
    AE calledTitle() const { return std::string_view(called.data(), called.size()); }
    AE callingTitle() const { return std::string_view(calling.data(), calling.size()); }

    /// A title as the log shows it: in quotes, without its padding, and with every byte beyond printable
    /// ASCII as \xNN, so that no peer can write a line of the log.
    static std::string shown(const std::array<char, 16>& title);

    std::array<char, 16> called{};
    std::array<char, 16> calling{};
    std::array<std::byte, 32> reserved{};
};

/// A-ASSOCIATE-RQ.
struct DAssociateRQ {
    /// Reads to the end of the stream. Items of unknown types are passed over.
    void read(DStreamBase& stream) {
        readFixedFields(stream);
        readItems(stream);
    }
    /// The protocol version and the titles, which come first, so that whatever fails after them can be
    /// told of the peer that sent them.
    void readFixedFields(DStreamBase& stream);
    void readItems(DStreamBase& stream);

    std::uint16_t protocolVersion = 0;
    AssociationTitles titles;
    DApplicationContextItem applicationContext;
    std::vector<DPresentationContextItem> presentationContexts;
    DUserInformationItem userInformation;
};

} // namespace dicom
