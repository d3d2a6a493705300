#pragma once

// The one rule for a real date, which the SQLite extension shares with the library without linking it.

#include <chrono>

namespace dicom {

/// Whether the fields name a day of the calendar from the year 1 on. The year 0000, which anonymisers leave,
/// names none: databases disagree on whether it is 1 BC or no year at all.
constexpr bool isRealDate(int year, unsigned month, unsigned day) {
    return year >= 1 && std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                                    std::chrono::day(day)}
                            .ok();
}

} // namespace dicom
