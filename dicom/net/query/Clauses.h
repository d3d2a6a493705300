#pragma once

// The conditions that a WHERE clause is made of. Each is empty if its key matches everything. A peer's value
// enters SQL here and in uidListText(), and only ever as a literal. It holds no NUL, at which the literal
// would end: extractFindKeys() refuses one.

#include "dicom/net/query/QueryKeys.h"

namespace dicom {

/// A "*" that stands for itself in `coding` stands for any run of bytes, and such a "?" for any one;
/// everything else, a byte within a character included, matches itself.
std::string matchClause(const std::string& column, const std::string& value, CharacterCoding coding);

/// The same for a value that may be a list of alternatives, separated by commas that stand for themselves.
std::string listOrEqualClause(const std::string& column, const std::string& value, CharacterCoding coding);

/// `list` is SQL: literals, separated by commas.
std::string inListClause(const std::string& column, const std::string& list);

std::string dateRangeClause(const std::string& column, const RangeTexts& range);
std::string timeRangeClause(const std::string& column, const RangeTexts& range);

} // namespace dicom
