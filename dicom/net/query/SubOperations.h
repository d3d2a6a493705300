#pragma once

#include "dicom/net/dimse/Commands.h"
#include "dicom/net/dimse/Status.h"

namespace dicom {

/// The tally of one C-GET's C-STORE sub-operations.
class SubOperations {
public:
    void count(Status outcome);

    /// Success only if every one of them succeeded.
    Status overallStatus() const;

    /// A count that its 16-bit field cannot hold goes out as 65535.
    void setCounts(CGetRSPMsg& response) const;

private:
    std::size_t completed_ = 0;
    std::size_t failed_ = 0;
    std::size_t warnings_ = 0;
};

} // namespace dicom
