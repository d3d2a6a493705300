#pragma once

#include "platform/OdbcConnection.h"

#include <cstddef>

namespace database {

struct IndexingResult {
    std::size_t added = 0;
    std::size_t alreadyKnown = 0;
    /// Files that are not readable images.
    std::size_t unreadable = 0;
    /// Images that the database would not take.
    std::size_t refused = 0;
};

/// Enters the images of the library's storage folder that the tables do not have yet. It only ever adds
/// rows, each image's in one transaction, so it may run beside the server and be interrupted at any time.
/// A file that cannot be entered is reported on standard error, and the others go on.
IndexingResult indexStore(platform::OdbcConnection& connection);

} // namespace database
