#include "database/Upgrade.h"

#include "dicom/net/query/DataSource.h"

#include <algorithm>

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
        for (const dicom::LaterColumn& column : dicom::laterColumns)
            if (!written(column))
                connection.execute("ALTER TABLE " + std::string(column.table) + " ADD COLUMN " +
                                   std::string(column.name) + " " + std::string(column.type));
        if (!std::ranges::all_of(dicom::laterColumns, read))
            connection.execute(postgresqlViews);
    });
    return true;
}

} // namespace database
