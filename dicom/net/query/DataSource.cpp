#include "dicom/net/query/DataSource.h"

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
