#include "dicom/net/query/Clauses.h"

#include "dicom/net/query/DataSource.h"
#include "platform/OdbcConnection.h"

namespace dicom {
namespace {

using platform::sqlLiteral;

// Not the backslash, which some databases also take for an escape inside a literal.
constexpr char likeEscape = '!';

bool hasWildcard(std::string_view value) {
    return value.find_first_of("*?") != value.npos;
}

// LIKE '%' would pass over the rows in which the column is null.
bool matchesEverything(std::string_view value) {
    return value.find_first_not_of('*') == value.npos;
}

std::string likePattern(std::string_view value) {
    std::string pattern;
    for (const char c : value) {
        if (c == '%' || c == '_' || c == likeEscape)
            pattern += likeEscape;
        pattern += c == '*' ? '%' : c == '?' ? '_' : c;
    }
    return pattern;
}

/// The characters that a value begins with, as far as every form of LIKE takes them for themselves.
std::string plainStart(const std::string& value) {
    const auto isPlain = [](char c) {
        return c >= ' ' && c <= '~' && std::string_view("*?%_\\").find(c) == std::string_view::npos;
    };
    return {value.begin(), std::ranges::find_if_not(value, isPlain)};
}

std::string comparison(const std::string& column, const std::string& value) {
    if (!hasWildcard(value))
        return column + "=" + sqlLiteral(value);

    // The second condition implies the first, but SQLite uses an index only for a LIKE without ESCAPE.
    const std::string start = plainStart(value);
    return (start.empty() ? "" : column + " LIKE " + sqlLiteral(start + "%") + " AND ") + column + " LIKE " +
           sqlLiteral(likePattern(value)) + " ESCAPE '" + likeEscape + "'";
}

std::string
rangeClause(const std::string& column, const RangeTexts& range, std::string (*term)(std::string_view)) {
    const auto usable = [](const std::string& text) { return !text.empty() && text != RangeTexts::open; };
    if (usable(range.from) && usable(range.to))
        return column + " BETWEEN " + term(range.from) + " AND " + term(range.to);
    if (usable(range.from))
        return column + (range.to.empty() ? "= " : ">= ") + term(range.from);
    if (usable(range.to))
        return column + "<= " + term(range.to);
    return {};
}

} // namespace

std::string matchClause(const std::string& column, const std::string& value) {
    return matchesEverything(value) ? "" : comparison(column, value);
}

std::string listOrEqualClause(const std::string& column, const std::string& value) {
    std::vector<std::string> items = split(value, patientIDSeparator);
    if (items.size() <= 1)
        return matchClause(column, value);

    const bool isPlainList = !hasWildcard(value);
    for (std::string& item : items)
        item = isPlainList ? sqlLiteral(item) : comparison(column, item);
    return isPlainList ? inListClause(column, join(items, ",")) : "(" + join(items, " OR ") + ")";
}

std::string inListClause(const std::string& column, const std::string& list) {
    return list.empty() ? "" : column + " IN (" + list + ")";
}

std::string dateRangeClause(const std::string& column, const RangeTexts& range) {
    return rangeClause(column, range, sqlDate);
}

std::string timeRangeClause(const std::string& column, const RangeTexts& range) {
    return rangeClause(column, range, sqlLiteral);
}

} // namespace dicom
