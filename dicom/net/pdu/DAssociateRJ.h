#pragma once

#include "dicom/net/transport/Headers.h"

namespace dicom {

/// A-ASSOCIATE-RJ. Whatever was wrong with the request, the rejection reads the same.
struct DAssociateRJ {
    static constexpr PduType type = PduType::AssociateRj;

    static constexpr std::uint8_t result = 1; ///< rejected permanently
    static constexpr std::uint8_t source = 3; ///< the service provider's presentation function
    static constexpr std::uint8_t reason = 1;

    void write(DStreamBase& stream) const { writeBigEndian(stream, reservedByte, result, source, reason); }
};

} // namespace dicom
