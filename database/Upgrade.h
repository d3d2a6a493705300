#pragma once

#include "platform/OdbcConnection.h"

namespace database {

/// Gives a data source that an earlier version made the columns of dicom::laterColumns. Its rows bear the
/// stamps of an earlier entryRevision, so that the indexer of each store that shares the source then enters
/// its images again to fill them. Returns whether there was anything to do.
///
/// It takes effect as a whole, so that a query beside it finds the source either as it was or as it is now.
bool bringUpToDate(platform::OdbcConnection& connection);

} // namespace database
