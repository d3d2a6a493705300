#pragma once

#include "dicom/net/query/DataSource.h"

namespace database {

using dicom::Place;

/// One row, as column names and SQL terms.
struct TableRow {
    struct Column {
        std::string name;
        std::string term;
    };

    std::string table;
    /// The row's own key, then its parent's.
    std::vector<Column> keys;
    std::vector<Column> values;
    /// Texts that a match returns, read in the character set that the column `characterSet` names; none
    /// where the row has no such column. Tables::write() keeps every one that still reads right in it.
    std::vector<Column> texts;
    Column characterSet;

    /// The names of the values and texts that are not null.
    std::vector<std::string> given() const;
};

/// What a stored image says of itself.
struct ImageEntry {
    Place place;
    /// Those of its patient, its study, its series and itself, in that order.
    std::vector<TableRow> rows;
};

/// Throws DException for what dicom::placeOf() refuses.
ImageEntry entryOf(const dicom::DataSet& image, const std::string& fileName, const std::string& stamp);

/// The rows of the patient, the study and the series at `place`, with every value and text null.
std::vector<TableRow> blankRowsAbove(const Place& place);

} // namespace database
