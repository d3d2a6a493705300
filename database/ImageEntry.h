#pragma once

#include "dicom/coding/DataSet.h"

namespace database {

/// One row, as column names and SQL terms. The first column is the table's key.
struct TableRow {
    struct Column {
        std::string name;
        std::string term;
    };

    /// A query that returns something if the table has a row with this key.
    std::string lookUp() const;
    std::string insertion() const;

    std::string table;
    std::vector<Column> columns;
};

/// The rows of a stored image, of its series, its study and its patient, in that order.
/// Throws DException if the object does not say to which study and series it belongs.
std::vector<TableRow> rowsOf(const dicom::DataSet& image, const std::string& fileName);

} // namespace database
