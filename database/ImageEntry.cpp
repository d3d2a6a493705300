/*
 * Turns an image's attributes into the rows that the tables take, as column names and SQL terms
 * ready to be put into a statement. entryOf() and blankRowsAbove() both go through rowsOf(), with
 * and without an image, so that filled and blank rows have the same columns in the same order. A
 * value that is absent becomes the bare term NULL, which TableRow::given() looks for afterwards.
 */
#include "database/ImageEntry.h"

#include "dicom/coding/Dictionary.h"
#include "dicom/net/query/DataSource.h"
#include "platform/OdbcConnection.h"

namespace database {
namespace {

using namespace dicom;
using platform::sqlLiteral;

// Compared with whole terms in given(), so every absent value has to be spelt just like this.
constexpr const char* null = "NULL";

std::string textTerm(std::string_view text) {
    // The text is cut before it is made a literal, so that the cut cannot take off part of the
    // quoting.
    return sqlLiteral(text.substr(0, platform::OdbcConnection::maxTextLength));
}

std::string termOf(const StringVR& value) {
    return textTerm(value.text);
}

// Anonymisers leave dates such as 00000000, which no database takes.
std::string termOf(const DA& date) {
    return date.isPossible() ? sqlDate(date.toString()) : null;
}

std::string termOf(const TM& time) {
    return sqlLiteral(timeColumnText(time));
}

/// Those of `image` at `place`; with no image, rows of `place` whose values are all null.
std::vector<TableRow>
rowsOf(const DataSet* image, const Place& place, const std::string& fileName, const std::string& stamp) {
    // The attribute's type picks the termOf() overload at compile time, so an attribute of a new
    // type needs an overload of its own.
    const auto term = [image](const auto& attribute) -> std::string {
        const auto* value = image ? valueOf(*image, attribute) : nullptr;
        return value ? termOf(*value) : null;
    };
    // The keys come from the place and not from the image, so blank rows have them too.
    const std::string patient = sqlLiteral(place.patient);
    const std::string study = sqlLiteral(place.study);
    const std::string series = sqlLiteral(place.series);
    const IS* number = image ? valueOf(*image, attr::ImageNumber) : nullptr;
    const PN* patientsName = image ? valueOf(*image, attr::PatientsName) : nullptr;
    // The three name columns are filled together or are all null.
    const auto name = patientsName ? NameColumns::of(*patientsName) : std::nullopt;
    const std::string characterSet = sqlLiteral(image ? CharacterSetColumn::of(*image) : "");

    // The order is relied on: parents stand before their children, the indexer pairs these rows
    // with blank ones by position, and the image comes last. In each row the first key is the one
    // that Tables finds conflicts by. Series and images have no texts, so their empty character
    // set column is never written.
    std::vector<TableRow> rows{
        {"PATIENT",
         {{"PPATIENTID", patient}},
         {{"PSEX", term(attr::PatientsSex)}, {"PDATEOFBIRTH", term(attr::PatientsBirthDate)}},
         {{"PSURNAME", name ? sqlLiteral(name->surname) : null},
          {"PNAME", name ? sqlLiteral(name->givenName) : null},
          {"PNAMEGROUPS", name ? sqlLiteral(name->laterGroups) : null}},
         {"PCHARACTERSET", characterSet}},
        {"STUDY",
         {{"TSTUDYINSTANCEUID", study}, {"TPATIENTID", patient}},
         {{"TDATE", term(attr::StudyDate)}, {"TTIME", term(attr::StudyTime)}},
         {{"TSTUDYID", term(attr::StudyID)},
          {"TSTUDYDESCRIPTION", term(attr::StudyDescription)},
          {"TACCESSIONNUMBER", term(attr::AccessionNumber)},
          {"TREFERRINGPHYSICIAN", term(attr::ReferringPhysiciansName)}},
         {"TCHARACTERSET", characterSet}},
        {"SERIES",
         {{"ESERIESINSTANCEUID", series}, {"ESTUDYINSTANCEUID", study}},
         {{"ENUMBER", term(attr::SeriesNumber)},
          {"EDATE", term(attr::SeriesDate)},
          {"ETIME", term(attr::SeriesTime)},
          {"ESERIESDESCRIPTION", term(attr::SeriesDescription)},
          {"EMODALITY", term(attr::Modality)},
          {"EBODYPART", term(attr::BodyPartExamined)},
          {"EPATIENTPOSITION", term(attr::PatientPosition)},
          {"ELATERALITY", term(attr::Laterality)}},
         {},
         {}},
        {"IMAGE",
         {{"ISOPINSTANCEUID", sqlLiteral(fileName)}, {"ISERIESINSTANCEUID", series}},
         {{"INUMBER", number ? intToString(stringToInt(number->text)) : null},
          {"IDATE", term(attr::ImageDate)},
          {"ITIME", term(attr::ImageTime)},
          {"ISTAFILENAME", sqlLiteral(stamp)}},
         {},
         {}},
    };
    return rows;
}

} // namespace

std::vector<std::string> TableRow::given() const {
    std::vector<std::string> names;
    // Keys and the character set are left out, as they are in Tables::heldColumns(), from whose
    // names the indexer strikes these.
    for (const std::vector<Column>* columns : {&values, &texts})
        for (const auto& [name, term] : *columns)
            if (term != null)
                names.push_back(name);
    return names;
}

ImageEntry entryOf(const DataSet& image, const std::string& fileName, const std::string& stamp) {
    Place place = placeOf(image, fileName);
    // The rows are made while the place is still whole; it is moved from only afterwards.
    std::vector<TableRow> rows = rowsOf(&image, place, fileName, stamp);
    return {std::move(place), std::move(rows)};
}

std::vector<TableRow> blankRowsAbove(const Place& place) {
    std::vector<TableRow> rows = rowsOf(nullptr, place, "", "");
    // The file name and the stamp go into the image's row alone, so the empty ones passed above
    // leave with it.
    rows.pop_back();
    return rows;
}

} // namespace database
