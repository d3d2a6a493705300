#include "database/Tables.h"

#include "dicom/core/CharacterCoding.h"
#include "dicom/core/Text.h"

namespace database {
namespace {

using dicom::join;
using platform::sqlLiteral;
using Row = platform::OdbcConnection::Row;

constexpr const char* placedImages = "IMAGE JOIN SERIES ON ISERIESINSTANCEUID=ESERIESINSTANCEUID"
                                     " JOIN STUDY ON ESTUDYINSTANCEUID=TSTUDYINSTANCEUID";

std::string whereKeyOf(const TableRow& row) {
    return " WHERE " + row.keys.front().name + "=" + row.keys.front().term;
}

std::string given(const std::string& column) {
    return "excluded." + column;
}

std::string held(const TableRow& row, const std::string& column) {
    return row.table + "." + column;
}

/// What `column` becomes where an image that gives a null leaves the value that the row holds.
std::string kept(const TableRow& row, const std::string& column) {
    return "coalesce(" + given(column) + "," + held(row, column) + ")";
}

/// The condition that the text `term` holds a byte beyond the default repertoire, as
/// dicom::holdsOnlyDefaultRepertoire() tells them apart. Null where the text is.
std::string holdsOtherBytes(const std::string& term) {
    static const std::string repertoire = sqlLiteral([] {
        std::string characters;
        for (int byte = 1; byte <= 0xFF; ++byte)
            if (const char character = static_cast<char>(byte);
                dicom::holdsOnlyDefaultRepertoire({&character, 1}))
                characters += character;
        return characters;
    }());
    // trim(text, characters) is spelt alike on both engines, and each takes every byte for a character here.
    return "trim(" + term + "," + repertoire + ")<>''";
}

// A row's texts are all read in its one character set. A text of the default repertoire is kept, and taken,
// whatever set the row or the image names, and a null leaves the row's text, as it leaves its other values.
// Only a text that holds other bytes is bound to its set: an image that brings one in another set gives the
// row that set, and erases every text of the row that holds other bytes and that the image does not give,
// since it cannot be read in the new one. Where the image brings only texts of the default repertoire, the
// row's set stays.
std::vector<std::string> textChanges(const TableRow& row, Blanks blanks) {
    if (row.texts.empty())
        return {};
    const std::string& set = row.characterSet.name;
    std::vector<std::string> changes;
    if (blanks == Blanks::Erase) {
        for (const auto& [name, term] : row.texts)
            changes.push_back(name + "=" + given(name));
        changes.push_back(set + "=" + given(set));
        return changes;
    }

    std::vector<std::string> bound;
    for (const auto& [name, term] : row.texts)
        bound.push_back(holdsOtherBytes(given(name)));
    const std::string bindsSet = "(" + join(bound, " OR ") + ")";
    const std::string movesSet = bindsSet + " AND " + given(set) + "<>coalesce(" + held(row, set) + ",'')";
    for (const auto& [name, term] : row.texts)
        changes.push_back(name + "=coalesce(" + given(name) + ",CASE WHEN " + movesSet + " AND " +
                          holdsOtherBytes(held(row, name)) + " THEN NULL ELSE " + held(row, name) + " END)");
    changes.push_back(set + "=CASE WHEN " + bindsSet + " THEN " + given(set) + " ELSE " + held(row, set) +
                      " END");
    return changes;
}

} // namespace

void Tables::forEachImage(const OnImage& onImage) {
    selectImages("IMAGE", onImage);
}

void Tables::forEachImageUnder(const TableRow& row, const OnImage& onImage) {
    selectImages(placedImages + (" JOIN PATIENT ON TPATIENTID=PPATIENTID" + whereKeyOf(row)), onImage);
}

std::set<std::string> Tables::heldColumns(const TableRow& row) {
    std::vector<std::string> columns;
    for (const auto& [name, term] : row.values)
        columns.push_back(name);
    for (const auto& [name, term] : row.texts)
        columns.push_back(name);
    std::vector<std::string> tests;
    for (const std::string& column : columns)
        tests.push_back("CASE WHEN " + column + " IS NULL THEN 0 ELSE 1 END");
    std::set<std::string> held;
    connection_.select("SELECT " + join(tests, ",") + " FROM " + row.table + whereKeyOf(row), [&](Row found) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            if (found[column] == "1")
                held.insert(columns[column]);
    });
    return held;
}

void Tables::selectImages(const std::string& source, const OnImage& onImage) {
    connection_.select("SELECT ISOPINSTANCEUID, ISTAFILENAME FROM " + source,
                       [&](Row row) { onImage(row[0], row[1]); });
}

std::optional<Place> Tables::indexedPlaceOf(const std::string& name) {
    std::optional<Place> place;
    connection_.select(std::string("SELECT TPATIENTID, TSTUDYINSTANCEUID, ESERIESINSTANCEUID FROM ") +
                           placedImages + " WHERE ISOPINSTANCEUID=" + sqlLiteral(name),
                       [&](Row row) {
                           place = Place{row[0], row[1], row[2]};
                       });
    return place;
}

void Tables::write(const TableRow& row, Blanks blanks) {
    std::vector<TableRow::Column> columns = row.keys;
    columns.insert(columns.end(), row.values.begin(), row.values.end());
    columns.insert(columns.end(), row.texts.begin(), row.texts.end());
    if (!row.texts.empty())
        columns.push_back(row.characterSet);
    std::vector<std::string> names;
    std::vector<std::string> terms;
    for (const auto& [name, term] : columns) {
        names.push_back(name);
        terms.push_back(term);
    }

    std::vector<std::string> changes;
    for (const auto& [name, term] : row.values)
        changes.push_back(name + "=" + (blanks == Blanks::Erase ? given(name) : kept(row, name)));
    const std::vector<std::string> ofTexts = textChanges(row, blanks);
    changes.insert(changes.end(), ofTexts.begin(), ofTexts.end());

    connection_.execute("INSERT INTO " + row.table + " (" + join(names, ",") + ") VALUES (" +
                        join(terms, ",") + ") ON CONFLICT (" + names.front() + ") DO UPDATE SET " +
                        join(changes, ","));
}

void Tables::withdraw(const std::string& name, const Place& place) {
    const auto prune = [this](const std::string& rows, const std::string& children, const std::string& key) {
        connection_.execute("DELETE FROM " + rows + sqlLiteral(key) + " AND NOT EXISTS (SELECT 1 FROM " +
                            children + sqlLiteral(key) + ")");
    };
    connection_.transaction([&] {
        connection_.execute("DELETE FROM IMAGE WHERE ISOPINSTANCEUID=" + sqlLiteral(name));
        prune("SERIES WHERE ESERIESINSTANCEUID=", "IMAGE WHERE ISERIESINSTANCEUID=", place.series);
        prune("STUDY WHERE TSTUDYINSTANCEUID=", "SERIES WHERE ESTUDYINSTANCEUID=", place.study);
        prune("PATIENT WHERE PPATIENTID=", "STUDY WHERE TPATIENTID=", place.patient);
    });
}

} // namespace database
