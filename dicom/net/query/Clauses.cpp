#include "dicom/net/query/Clauses.h"

#include "dicom/net/query/DataSource.h"
#include "platform/OdbcConnection.h"

namespace dicom {
namespace {

using platform::sqlLiteral;

// Not the backslash, which some databases also take for an escape inside a literal.
constexpr char likeEscape = '!';

constexpr std::string_view wildcards = "*?";

bool hasWildcard(std::string_view value, CharacterCoding coding) {
    return holdsAnyOf(value, wildcards, coding);
}

// LIKE '%' would pass over the rows in which the column is null. Every byte of such a value is a "*" of its
// own, in any coding.
bool matchesEverything(std::string_view value) {
    return value.find_first_not_of('*') == value.npos;
}

// Of the bytes that LIKE takes for its own, only the wildcards of the key stay so; every other one, within
// a character or not, is escaped.
std::string likePattern(std::string_view value, CharacterCoding coding) {
    std::string pattern;
    CharacterReader reader(value, coding);
    std::size_t wildcard = reader.nextOf(wildcards);
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char c = value[at];
        if (at == wildcard) {
            pattern += c == '*' ? '%' : '_';
            wildcard = reader.nextOf(wildcards);
            continue;
        }
        if (c == '%' || c == '_' || c == likeEscape)
            pattern += likeEscape;
        pattern += c;
    }
    return pattern;
}

/// The characters that a value begins with, as far as every form of LIKE takes them for themselves. A
/// character of several bytes begins with a byte that is not plain, so none of them is taken.
std::string plainStart(const std::string& value) {
    const auto isPlain = [](char c) {
        return c >= ' ' && c <= '~' && std::string_view("*?%_\\").find(c) == std::string_view::npos;
    };
    return {value.begin(), std::ranges::find_if_not(value, isPlain)};
}

std::string comparison(const std::string& column, const std::string& value, CharacterCoding coding) {
    if (!hasWildcard(value, coding))
        return column + "=" + sqlLiteral(value);

    // The second condition implies the first, but SQLite uses an index only for a LIKE without ESCAPE.
    const std::string start = plainStart(value);
    return (start.empty() ? "" : column + " LIKE " + sqlLiteral(start + "%") + " AND ") + column + " LIKE " +
           sqlLiteral(likePattern(value, coding)) + " ESCAPE '" + likeEscape + "'";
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

std::string matchClause(const std::string& column, const std::string& value, CharacterCoding coding) {
    return matchesEverything(value) ? "" : comparison(column, value, coding);
}

std::string listOrEqualClause(const std::string& column, const std::string& value, CharacterCoding coding) {
    std::vector<std::string> items = splitAt(value, patientIDSeparator, coding);
    if (items.size() <= 1)
        return matchClause(column, value, coding);

    const bool isPlainList = !hasWildcard(value, coding);
    for (std::string& item : items)
        item = isPlainList ? sqlLiteral(item) : comparison(column, item, coding);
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
