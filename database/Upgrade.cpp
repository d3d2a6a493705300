#include "database/Upgrade.h"

#include "database/StoredFiles.h"
#include "dicom/net/query/DataSource.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace database {

/// postgresql-views.sql, which the build puts into the program.
extern const char postgresqlViews[];

bool bringUpToDate(platform::OdbcConnection& connection) {
    const dicom::DatabaseLogin login = dicom::DatabaseLogin::fromEnvironment();
    const auto written = [&](const dicom::LaterColumn& column) {
        return connection.hasColumn(std::string(column.table), column.name);
    };
    // On PostgreSQL the server reads a view, which has the columns that its table had when it was made.
    const auto read = [&](const dicom::LaterColumn& column) {
        return connection.hasColumn(login.tableName(connection, column.table), column.name);
    };
    if (std::ranges::all_of(dicom::laterColumns, written) && std::ranges::all_of(dicom::laterColumns, read))
        return false;

    connection.transaction([&] {
        std::vector<dicom::LaterColumn> missing;
        std::ranges::remove_copy_if(dicom::laterColumns, std::back_inserter(missing), written);
        for (const dicom::LaterColumn& column : missing)
            connection.execute("ALTER TABLE " + std::string(column.table) + " ADD COLUMN " +
                               std::string(column.name) + " " + std::string(column.type));
        if (!std::ranges::all_of(dicom::laterColumns, read))
            connection.execute(postgresqlViews);
        // A row may bear this revision's stamp and still lack the column's value: its table was restored,
        // or the column dropped by hand. So no stamp stays one that a file has, and an image that this
        // version refuses is withdrawn.
        if (!missing.empty())
            connection.execute("UPDATE IMAGE SET ISTAFILENAME = " + platform::sqlLiteral(outdatedStamp) +
                               " WHERE ISTAFILENAME <> ''");
    });
    return true;
}

} // namespace database
