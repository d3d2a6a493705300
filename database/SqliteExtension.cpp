// Makes SQLite understand the queries as PostgreSQL does: it gains TO_DATE, and LIKE heeds case.
// The ODBC driver loads this into every connection (LoadExt in odbc.ini). It calls the same shared
// SQLite library as the driver, and so has no global state for the connections' threads to contend for.

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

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

    const auto month = std::ranges::find_if(
        months, [&](const char* name) { return sqlite3_stricmp(name, monthName.data()) == 0; });
    const auto date = std::chrono::year(year) / static_cast<int>(month - months.begin() + 1) / day;
    return date.ok() ? std::optional(date) : std::nullopt;
}

void toDate(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* format = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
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

} // namespace

extern "C" int sqlite3_extension_init(sqlite3* database, char** error, const sqlite3_api_routines*) {
    const int result = sqlite3_create_function(database, "TO_DATE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                               nullptr, toDate, nullptr, nullptr);
    if (result != SQLITE_OK)
        return result;
    return sqlite3_exec(database, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, error);
}
