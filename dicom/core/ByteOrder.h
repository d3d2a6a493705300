#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace dicom {

// Little-endian pixel data moves between stream and memory untouched.
static_assert(std::endian::native == std::endian::little);

/// The number with its bytes reversed: to or from big endian.
template <class Number>
constexpr Number byteSwapped(Number number) {
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(Number)>>(number);
    std::ranges::reverse(bytes);
    return std::bit_cast<Number>(bytes);
}

} // namespace dicom
