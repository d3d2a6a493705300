#pragma once

// What reading and writing agree on about the layout of a data element.

#include "dicom/core/Tag.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dicom {

inline constexpr std::uint32_t undefinedLength = 0xFFFFFFFF;

inline constexpr std::uint16_t delimiterGroup = 0xFFFE;
inline constexpr Tag itemTag{delimiterGroup, 0xE000};
inline constexpr Tag itemDelimiterTag{delimiterGroup, 0xE00D};
inline constexpr Tag sequenceDelimiterTag{delimiterGroup, 0xE0DD};

inline constexpr Tag pixelDataTag{0x7FE0, 0x0010};

/// Whether the explicit header of this VR has two reserved bytes and a 32-bit length, not a 16-bit one.
constexpr bool hasLongLength(std::string_view vr) {
    constexpr std::array<std::string_view, 13> longForms{"OB", "OD", "OF", "OL", "OV", "OW", "SQ",
                                                         "SV", "UC", "UN", "UR", "UT", "UV"};
    return std::ranges::any_of(longForms, [vr](auto form) { return form[0] == vr[0] && form[1] == vr[1]; });
}

/// The header of an element as it was read.
struct ElementHeader {
    std::string_view vr() const { return {vrField.data(), vrField.size()}; }

    Tag tag;
    /// Zeros in implicit VR. It tells how the element is framed, and is not compared with the dictionary.
    std::array<char, 2> vrField{};
    std::uint32_t length = 0;
    /// Where the header begins in its stream.
    std::uint64_t offset = 0;
};

} // namespace dicom
