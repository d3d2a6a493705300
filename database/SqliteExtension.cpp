// Makes SQLite understand the queries as PostgreSQL does: it gains TO_DATE, LIKE matches bytes, and a name in
// double quotes is only ever a name.
// The ODBC driver loads this into every connection (LoadExt in odbc.ini). It calls the same shared
// SQLite library as the driver, and so has no global state for the connections' threads to contend for.

#include "dicom/core/Calendar.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>
#include <tuple>

namespace {

constexpr std::string_view supportedFormat = "DD-MON-YYYY";

/// "5/Mar/2020" or "05-MAR-2020".
std::optional<std::chrono::year_month_day> parseDate(const char* text) {
    constexpr std::array months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    unsigned day = 0;
    std::array<char, sizeof "MON"> monthName{};
    int year = 0;
    int length = 0;
    if (std::sscanf(text, "%2u%*1[-/]%3s%*1[-/]%4d%n", &day, monthName.data(), &year, &length) != 3 ||
        text[length] != '\0')
        return std::nullopt;

    const auto month = static_cast<unsigned>(
        std::ranges::find_if(months,
                             [&](const char* name) { return sqlite3_stricmp(name, monthName.data()) == 0; }) -
        months.begin() + 1);
    if (!dicom::isRealDate(year, month, day))
        return std::nullopt;
    return std::chrono::year(year) / month / day;
}

const char* textOf(sqlite3_value* value) {
    return reinterpret_cast<const char*>(sqlite3_value_text(value));
}

void toDate(sqlite3_context* context, int, sqlite3_value** arguments) {
    const char* text = textOf(arguments[0]);
    const char* format = textOf(arguments[1]);
    if (!text || !format)
        return sqlite3_result_null(context);
    if (format != supportedFormat)
        return sqlite3_result_error(context, "TO_DATE: the format has to be DD-MON-YYYY", -1);

    const auto date = parseDate(text);
    if (!date)
        return sqlite3_result_error(context, "TO_DATE: no such date", -1);
    sqlite3_result_text(context,
                        sqlite3_mprintf("%04d-%02u-%02u", static_cast<int>(date->year()),
                                        static_cast<unsigned>(date->month()),
                                        static_cast<unsigned>(date->day())),
                        -1, sqlite3_free);
}

// A mismatch goes back only to the last "%", so no pattern takes longer than the product of the lengths.
bool matches(std::string_view pattern, std::string_view text, char escape) {
    std::optional<std::pair<std::string_view, std::string_view>> afterLastRun;
    while (!text.empty()) {
        const std::size_t escaped = pattern.starts_with(escape) ? 1 : 0;
        if (pattern.starts_with('%')) {
            pattern.remove_prefix(1);
            afterLastRun = {pattern, text};
        } else if (pattern.starts_with('_') || pattern.substr(escaped).starts_with(text.front())) {
            pattern.remove_prefix(escaped + 1);
            text.remove_prefix(1);
        } else if (afterLastRun) {
            afterLastRun->second.remove_prefix(1);
            std::tie(pattern, text) = *afterLastRun;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('%') == pattern.npos;
}

// SQLite's own LIKE reads both texts as UTF-8, and takes all bytes that are not for one and the same
// character. This replaces the form with ESCAPE. The form without stays, since only that can use an index.
void like(sqlite3_context* context, int, sqlite3_value** arguments) {
    const char* pattern = textOf(arguments[0]);
    const char* text = textOf(arguments[1]);
    const char* escape = textOf(arguments[2]);
    if (!pattern || !text || !escape)
        return sqlite3_result_null(context);
    sqlite3_result_int(context, matches(pattern, text, *escape));
}

} // namespace

extern "C" int sqlite3_extension_init(sqlite3* database, char** error, const sqlite3_api_routines*) {
    const auto define = [database](const char* name, int argumentCount, auto function) {
        return sqlite3_create_function(database, name, argumentCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                       nullptr, function, nullptr, nullptr);
    };
    // Left to itself, SQLite takes a quoted name that names no column for a text, and answers with that.
    int result = sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The pragma defines both forms of LIKE anew, so it comes before them.
    if (result == SQLITE_OK)
        result = sqlite3_exec(database, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, error);
    if (result == SQLITE_OK)
        result = define("LIKE", 3, like);
    if (result == SQLITE_OK)
        result = define("TO_DATE", 2, toDate);
    return result;
}
