#pragma once

// Numbers and lists to and from text, and capitals, the same in every locale.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dicom {

std::string intToString(std::int64_t number);

/// The decimal number at the start of the text, after any white space; 0 if there is none.
/// A number beyond the range of int gives the nearest int.
int stringToInt(std::string_view text);

/// None unless the whole text is a decimal number within the range of double.
std::optional<double> stringToDouble(std::string_view text);

/// None unless the whole text is a decimal number within the range of `Number`, without a sign.
template <std::unsigned_integral Number>
std::optional<Number> stringToUnsigned(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string concatNumber(std::string_view text, std::int64_t number);

/// Eight upper-case digits.
std::string toHexString(std::uint32_t number);

/// An offset in a file or a stream in upper-case hexadecimal, "0x" and at least eight digits: as many as it
/// needs, so that one past 4 GiB is whole.
std::string offsetText(std::uint64_t offset);

std::string toString(std::integral auto number) {
    return intToString(number);
}

/// The bytes with each one beyond printable ASCII, and the backslash and the double quote, as \xNN, so that
/// whatever they hold they stand on one line of a log or a message, cut by no NUL, and \xNN is never theirs.
std::string printableBytes(std::string_view bytes);

/// Six decimals.
std::string toString(float number);

/// Only ASCII letters change. The locale has no say: in Turkish, "i" is not the small "I" of "DICOMDIR".
std::string inCapitals(std::string text);

/// Whether the text is empty or holds only blanks, which a query and the index take as no value.
bool isBlank(std::string_view text);

/// Empty parts count, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

std::string join(const std::vector<std::string>& parts, std::string_view separator);

/// The text form of a list of values or items: "<first,second>".
template <class List>
std::string formatItems(const List& list) {
    std::string text = "<";
    std::string_view separator;
    for (const auto& member : list) {
        text += separator;
        text += member.toString();
        separator = ",";
    }
    return text + ">";
}

} // namespace dicom
