/*
 * Converts numbers, bytes and lists between their values and text. The functions share no state,
 * and the two parsers answer malformed input with a value: stringToInt() with what it could read,
 * or 0, and stringToDouble() with nullopt.
 */
#include "dicom/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dicom {

std::string intToString(std::int64_t number) {
    return std::to_string(number);
}

int stringToInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // The copy supplies the terminating NUL that strtoll() needs and a view may lack. "12x" gives
    // 12.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // Beyond the range of long long, strtoll() returns the nearest limit, so clamp() still ends at
    // the right limit of int.
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

std::optional<double> stringToDouble(std::string_view text) {
    // from_chars() takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Anything left over fails the whole text: "1.5x" has no value.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string concatNumber(std::string_view text, std::int64_t number) {
    return std::string(text) + intToString(number);
}

std::string toHexString(std::uint32_t number) {
    // The sizeof of a literal counts its NUL, which snprintf() writes too.
    std::array<char, sizeof "FFFFFFFF"> digits;
    std::snprintf(digits.data(), digits.size(), "%08X", number);
    return digits.data();
}

std::string offsetText(std::uint64_t offset) {
    std::array<char, sizeof "0xFFFFFFFFFFFFFFFF"> digits;
    std::snprintf(digits.data(), digits.size(), "0x%08llX", static_cast<unsigned long long>(offset));
    return digits.data();
}

std::string printableBytes(std::string_view bytes) {
    std::string shown;
    // A line feed becomes \x0A, the last two digits of 0000000A. Without the cast to an unsigned
    // byte, one above 0x7F could be sign-extended.
    for (const char c : bytes)
        shown += c >= ' ' && c <= '~' && c != '\\' && c != '"'
                     ? std::string(1, c)
                     : "\\x" + toHexString(static_cast<std::uint8_t>(c)).substr(6);
    return shown;
}

std::string toString(float number) {
    constexpr int decimals = 6;
    // The largest float has 39 digits before the point; with sign, point and decimals that makes
    // 47 characters, so the buffer suffices.
    std::array<char, 64> digits;
    const auto result =
        std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals);
    return {digits.begin(), result.ptr};
}

std::string inCapitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c += 'A' - 'a';
    return text;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Running up to and including the size keeps a last empty part: "a," gives "a" and "", and an
    // empty text gives one empty part.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, as a later part may equal the first in text.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace dicom
