#pragma once

#include "platform/OdbcConnection.h"

namespace database {

/// Gives a data source that an earlier version made the columns of dicom::laterColumns, and has every image
/// entered again to fill them: those of this store, and those of any other that shares the source. Returns
/// whether there was anything to do.
///
/// It takes effect as a whole, so that a query beside it finds the source either as it was or as it is now.
bool bringUpToDate(platform::OdbcConnection& connection);

} // namespace database
