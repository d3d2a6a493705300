#include "database/ImageEntry.h"

#include "dicom/coding/Dictionary.h"
#include "dicom/net/query/DataSource.h"
#include "platform/OdbcConnection.h"

#include <chrono>
#include <span>

namespace database {
namespace {

using namespace dicom;
using platform::sqlLiteral;

constexpr const char* null = "NULL";

std::string textTerm(std::string_view text) {
    return sqlLiteral(text.substr(0, platform::OdbcConnection::maxTextLength));
}

/// Null also for a name whose first family or given name is too long for its column: cut, it would be
/// another name.
const PN* nameOf(const DataSet& image) {
    const PN* name = valueOf(image, attr::PatientsName);
    const auto fits = [](const std::string& part) {
        return part.size() <= platform::OdbcConnection::maxTextLength;
    };
    return name && fits(name->familyName()) && fits(name->givenName()) ? name : nullptr;
}

/// The groups after the first as a match returns them after family^given, or none if they do not fit
/// whole. An empty group is "=" alone.
std::string laterGroupsText(const PN& name) {
    std::string text;
    for (const PN::Group& group : std::span(name.groups).subspan(1))
        text += group == PN::Group() ? "=" : "=" + group.family + "^" + group.given;
    const std::size_t returned = name.familyName().size() + 1 + name.givenName().size() + text.size();
    return text.size() <= platform::OdbcConnection::maxTextLength && returned <= PN::maxLength ? text : "";
}

std::string termOf(const StringVR& value) {
    return textTerm(value.text);
}

// Anonymisers leave dates such as 00000000, which no database takes.
std::string termOf(const DA& date) {
    const bool exists = date.year > 0 && (std::chrono::year(date.year) / date.month / date.day).ok();
    return exists ? sqlDate(date.toString()) : null;
}

std::string termOf(const TM& time) {
    return sqlLiteral(timeColumnText(time));
}

} // namespace

ImageEntry entryOf(const DataSet& image, const std::string& fileName, const std::string& stamp) {
    const auto term = [&image](const auto& attribute) -> std::string {
        const auto* value = valueOf(image, attribute);
        return value ? termOf(*value) : null;
    };
    Place place = placeOf(image, fileName);
    const std::string patient = sqlLiteral(place.patient);
    const std::string study = sqlLiteral(place.study);
    const std::string series = sqlLiteral(place.series);
    const IS* number = valueOf(image, attr::ImageNumber);
    const PN* name = nameOf(image);

    std::vector<TableRow> rows{
        {"PATIENT",
         {{"PPATIENTID", patient}},
         {{"PSURNAME", name ? textTerm(name->familyName()) : null},
          {"PNAME", name ? textTerm(name->givenName()) : null},
          {"PNAMEGROUPS", name ? sqlLiteral(laterGroupsText(*name)) : null},
          {"PSEX", term(attr::PatientsSex)},
          {"PDATEOFBIRTH", term(attr::PatientsBirthDate)}}},
        {"STUDY",
         {{"TSTUDYINSTANCEUID", study}, {"TPATIENTID", patient}},
         {{"TSTUDYID", term(attr::StudyID)},
          {"TDATE", term(attr::StudyDate)},
          {"TTIME", term(attr::StudyTime)},
          {"TSTUDYDESCRIPTION", term(attr::StudyDescription)},
          {"TACCESSIONNUMBER", term(attr::AccessionNumber)},
          {"TREFERRINGPHYSICIAN", term(attr::ReferringPhysiciansName)}}},
        {"SERIES",
         {{"ESERIESINSTANCEUID", series}, {"ESTUDYINSTANCEUID", study}},
         {{"ENUMBER", term(attr::SeriesNumber)},
          {"EDATE", term(attr::SeriesDate)},
          {"ETIME", term(attr::SeriesTime)},
          {"ESERIESDESCRIPTION", term(attr::SeriesDescription)},
          {"EMODALITY", term(attr::Modality)},
          {"EBODYPART", term(attr::BodyPartExamined)},
          {"EPATIENTPOSITION", term(attr::PatientPosition)},
          {"ELATERALITY", term(attr::Laterality)}}},
        {"IMAGE",
         {{"ISOPINSTANCEUID", sqlLiteral(fileName)}, {"ISERIESINSTANCEUID", series}},
         {{"INUMBER", number ? intToString(stringToInt(number->text)) : null},
          {"IDATE", term(attr::ImageDate)},
          {"ITIME", term(attr::ImageTime)},
          {"ISTAFILENAME", sqlLiteral(stamp)}}},
    };
    return {std::move(place), std::move(rows)};
}

} // namespace database
