#pragma once

#include "platform/OdbcConnection.h"

namespace database {

/// Gives a data source that an earlier version made the columns of dicom::laterColumns, and makes a shared
/// source's views again where they lack one. Where it adds a column it outdates the stamp of every row, so
/// that the indexer of each store that shares the source then enters all of its images again to fill it,
/// whatever revision entered them. Returns whether there was anything to do.
///
/// It takes effect as a whole, so that a query beside it finds the source either as it was or as it is now.
bool bringUpToDate(platform::OdbcConnection& connection);

} // namespace database
