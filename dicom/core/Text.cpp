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
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

std::string concatNumber(std::string_view text, std::int64_t number) {
    return std::string(text) + intToString(number);
}

std::string toHexString(std::uint32_t number) {
    std::array<char, sizeof "FFFFFFFF"> digits;
    std::snprintf(digits.data(), digits.size(), "%08X", number);
    return digits.data();
}

std::string toString(float number) {
    constexpr int decimals = 6;
    std::array<char, 64> digits;
    const auto result =
        std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals);
    return {digits.begin(), result.ptr};
}

} // namespace dicom
