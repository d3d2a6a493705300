#include "database/Tables.h"

#include "dicom/core/Text.h"

namespace database {
namespace {

using dicom::join;
using platform::sqlLiteral;
using Row = platform::OdbcConnection::Row;

constexpr const char* placedImages = "IMAGE JOIN SERIES ON ISERIESINSTANCEUID=ESERIESINSTANCEUID"
                                     " JOIN STUDY ON ESTUDYINSTANCEUID=TSTUDYINSTANCEUID";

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
    std::vector<std::string> names;
    std::vector<std::string> terms;
    for (const auto* columns : {&row.keys, &row.values})
        for (const auto& [name, term] : *columns) {
            names.push_back(name);
            terms.push_back(term);
        }

    std::vector<std::string> changes;
    for (const auto& [name, term] : row.values)
        changes.push_back(name + (blanks == Blanks::Erase
                                      ? "=excluded." + name
                                      : "=coalesce(excluded." + name + "," + row.table + "." + name + ")"));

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
