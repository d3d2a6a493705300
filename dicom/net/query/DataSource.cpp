#include "dicom/net/query/DataSource.h"

#include "dicom/coding/Dictionary.h"
#include "dicom/core/Text.h"
#include "platform/OdbcConnection.h"

#include <cstdlib>

namespace dicom {
namespace {

std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string twoDigits(std::string_view field) {
    return (field.size() == 1 ? "0" : "") + std::string(field);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == text.npos;
}

/// The storage folder may hold objects of any class.
template <class Holder>
std::string textOf(const DataSet& object, const Attribute<Holder>& attribute) {
    const Holder* value = object.find(attribute);
    return value ? value->text : std::string();
}

std::string requiredUID(const DataSet& image, const Attribute<UI>& attribute) {
    std::string uid = textOf(image, attribute);
    if (isBlank(uid))
        throw DException("it has no " + std::string(attribute.name));
    return uid;
}

} // namespace

DatabaseLogin DatabaseLogin::fromEnvironment() {
    return {setting("KELVANE_DB_USER", "main"), setting("KELVANE_DB_PASSWORD", "")};
}

std::string DatabaseLogin::owner() const {
    return inCapitals(user);
}

// A text in the data source ends at its first NUL. Patients without an ID must not become one patient, so
// each of their studies stands for one.
Place placeOf(const DataSet& image, std::string_view name) {
    if (const std::string uid = requiredUID(image, attr::SOPInstanceUID); uid != name)
        throw DException("its SOPInstanceUID is " + uid + ", not " + std::string(name));

    std::string study = requiredUID(image, attr::StudyInstanceUID);
    std::string series = requiredUID(image, attr::SeriesInstanceUID);
    const std::string text = textOf(image, attr::PatientID);
    std::string id = text.substr(0, text.find('\0'));
    return {isBlank(id) ? study : std::move(id), std::move(study), std::move(series)};
}

std::string sqlDate(std::string_view dateText) {
    return "TO_DATE(" + platform::sqlLiteral(dateText) + ", 'DD-MON-YYYY')";
}

std::string timeColumnText(const TM& time) {
    return twoDigits(intToString(time.hour)) + ":" + twoDigits(intToString(time.minute)) + ":" +
           twoDigits(intToString(time.second));
}

std::string dateFromColumn(std::string_view column) {
    std::string digits(column.substr(0, column.find(' ')));
    std::erase(digits, '-');
    return digits;
}

// A source that somebody else fills may hold "9:30:0".
std::string timeFromColumn(std::string_view column) {
    std::string digits;
    for (const std::string& field : split(column, ':'))
        digits += twoDigits(field);
    return digits;
}

} // namespace dicom
