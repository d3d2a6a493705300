#pragma once

#include "dicom/net/transport/Headers.h"

namespace dicom {

/// A-ABORT.
struct DAbort {
    static constexpr PduType type = PduType::Abort;

    static constexpr std::uint8_t source = 2; ///< the service provider
    static constexpr std::uint8_t reason = 0; ///< not specified

    void write(DStreamBase& stream) const {
        writeBigEndian(stream, reservedByte, reservedByte, source, reason);
    }
};

} // namespace dicom
