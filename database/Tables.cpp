#include "database/Tables.h"

#include "dicom/core/Text.h"

namespace database {
namespace {

using dicom::join;
using platform::sqlLiteral;
using Row = platform::OdbcConnection::Row;

constexpr const char* placedImages = "IMAGE JOIN SERIES ON ISERIESINSTANCEUID=ESERIESINSTANCEUID"
                                     " JOIN STUDY ON ESTUDYINSTANCEUID=TSTUDYINSTANCEUID";

std::string given(const std::string& column) {
    return "excluded." + column;
}

/// What `column` becomes where an image that gives a null leaves the value that the row holds.
std::string kept(const TableRow& row, const std::string& column) {
    return "coalesce(" + given(column) + "," + row.table + "." + column + ")";
}

// A row's texts are all read in its one character set, so a text that the row keeps from an earlier image
// has to be in the set of the image that gives the others. An image that gives none of them leaves them and
// their set; one in the set of the row gives what it has, as the other values do; and one in another set
// gives the set and every text, so that it erases those it lacks.
std::vector<std::string> textChanges(const TableRow& row, Blanks blanks) {
    const std::string& set = row.characterSet.name;
    std::vector<std::string> changes;
    if (blanks == Blanks::Erase) {
        for (const auto& [name, term] : row.texts)
            changes.push_back(name + "=" + given(name));
        if (!row.texts.empty())
            changes.push_back(set + "=" + given(set));
        return changes;
    }

    std::vector<std::string> absent;
    for (const auto& [name, term] : row.texts)
        absent.push_back(given(name) + " IS NULL");
    const std::string givesNone = "(" + join(absent, " AND ") + ")";
    const std::string inHeldSet = given(set) + "=coalesce(" + row.table + "." + set + ",'')";
    for (const auto& [name, term] : row.texts)
        changes.push_back(name + "=CASE WHEN " + givesNone + " OR " + inHeldSet + " THEN " + kept(row, name) +
                          " ELSE " + given(name) + " END");
    if (!row.texts.empty())
        changes.push_back(set + "=CASE WHEN " + givesNone + " THEN " + row.table + "." + set + " ELSE " +
                          given(set) + " END");
    return changes;
}

} // namespace

void Tables::forEachImage(const OnImage& onImage) {
    selectImages("IMAGE", onImage);
}

void Tables::forEachImageOf(const std::string& patient, const OnImage& onImage) {
    selectImages(placedImages + (" WHERE TPATIENTID=" + sqlLiteral(patient)), onImage);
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
