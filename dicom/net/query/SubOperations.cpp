/*
 * Sorts the outcome of each C-STORE into one of three tallies, from which a C-GET response gets
 * its overall status and its counts.
 */
#include "dicom/net/query/SubOperations.h"

namespace dicom {
namespace {

// The standard's warnings are 0001, 0107, 0116 and all of Bxxx. The peer has the image after any of them.
bool isWarning(Status status) {
    const auto code = static_cast<std::uint16_t>(status);
    // The mask keeps the top four bits: B007 gives B000 and is a warning, while A700 gives A000
    // and is not.
    return code == 0x0001 || code == 0x0107 || code == 0x0116 || (code & 0xF000) == 0xB000;
}

// The limit applies before the cast, which would turn 65536 into 0.
US field(std::size_t count) {
    return static_cast<std::uint16_t>(
        std::min<std::size_t>(count, std::numeric_limits<std::uint16_t>::max()));
}

} // namespace

void SubOperations::count(Status outcome) {
    if (outcome == Status::Success)
        ++completed_;
    else if (isWarning(outcome))
        ++warnings_;
    else
        ++failed_;
}

Status SubOperations::overallStatus() const {
    if (failed_ == 0 && warnings_ == 0)
        return Status::Success;
    // Two failures and one warning give SubOperationsIncomplete, as one image did arrive.
    return completed_ == 0 && warnings_ == 0 ? Status::AllSubOperationsFailed
                                             : Status::SubOperationsIncomplete;
}

void SubOperations::setCounts(CGetRSPMsg& response) const {
    response.setNumberOfCompletedSubOperations(field(completed_));
    response.setNumberOfFailedSubOperations(field(failed_));
    response.setNumberOfWarningSubOperations(field(warnings_));
}

} // namespace dicom
