#pragma once

#include "platform/OdbcConnection.h"

#include <cstddef>

namespace database {

struct IndexingResult {
    /// Images that were entered for the first time, or anew since their files were replaced.
    std::size_t added = 0;
    /// Images whose files are as they were, entered anew by this version's rules.
    std::size_t enteredAgain = 0;
    std::size_t alreadyKnown = 0;
    /// Links and other files that are not regular, files that are not readable images that a query can find,
    /// and images whose series or study stands under another.
    std::size_t leftOut = 0;
    /// Images that the database would not take.
    std::size_t refused = 0;
};

/// Enters the images of the library's storage folder that are new, or were replaced since they were entered.
/// Rows whose file is not in the folder stay, since the source may be shared with other stores.
///
/// No transaction puts an image under a series, study or patient that its file does not name, so the indexer
/// may run beside the server and be interrupted at any time. A file that cannot be entered is reported on
/// standard error, and the others go on.
IndexingResult indexStore(platform::OdbcConnection& connection);

} // namespace database
