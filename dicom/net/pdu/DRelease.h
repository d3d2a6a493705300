/*
 * Handles the bodies of the release PDUs, four bytes without information: skipped in a request,
 * written in a reply.
 */
#pragma once

#include "dicom/net/transport/Headers.h"

namespace dicom {

/// A-RELEASE-RQ.
struct DReleaseRQ {
    void read(DStreamBase& stream) { skipReserved<4>(stream); }
};

/// A-RELEASE-RP.
struct DReleaseRP {
    static constexpr PduType type = PduType::ReleaseRp;

    void write(DStreamBase& stream) const { writeBigEndian(stream, std::uint32_t{reservedByte}); }
};

} // namespace dicom
