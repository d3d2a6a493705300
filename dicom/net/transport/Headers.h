#pragma once

// The two headers that frame what travels on a connection, laid out as they are on the wire.

#include "dicom/net/transport/NetworkOrder.h"

namespace dicom {

enum class PduType : std::uint8_t {
    AssociateRq = 1,
    AssociateAc = 2,
    AssociateRj = 3,
    PData = 4,
    ReleaseRq = 5,
    ReleaseRp = 6,
    Abort = 7,
};

struct PduHeader {
    PduType type{};
    std::uint8_t reserved = reservedByte;
    WireLength bodyLength;
};

/// Names one of an association's presentation contexts.
using ContextID = std::uint8_t;

/// The header of a presentation data value: one fragment of a command set or data set. The body of a
/// P-DATA-TF is a row of these, each followed by its fragment.
struct DPDV {
    static constexpr std::uint8_t commandBit = 0x01;
    static constexpr std::uint8_t lastBit = 0x02;
    /// The item length counts the context ID and the control byte too.
    static constexpr std::size_t countedHeaderBytes = 2;

    bool isCommand() const { return control & commandBit; }
    bool isLast() const { return control & lastBit; }

    WireLength itemLength;
    ContextID contextID = 0;
    std::uint8_t control = 0;
};

static_assert(sizeof(PduHeader) == 6 && sizeof(DPDV) == 6);

} // namespace dicom
