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

} // namespace

DatabaseLogin DatabaseLogin::fromEnvironment() {
    return {setting("KELVANE_DB_USER", "main"), setting("KELVANE_DB_PASSWORD", "")};
}

std::string DatabaseLogin::owner() const {
    return inCapitals(user);
}

// A text in the data source ends at its first NUL.
std::string patientKeyOf(const DataSet& image) {
    const std::string& text = image.get(attr::PatientID).text;
    const std::string id = text.substr(0, text.find('\0'));
    return id.find_first_not_of(' ') == id.npos ? image.get(attr::StudyInstanceUID).text : id;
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
