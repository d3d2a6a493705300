#pragma once

#include <compare>
#include <cstdint>

namespace dicom {

/// Tags order as elements stand in a data set: by group, then by element.
struct Tag {
    std::uint16_t group;
    std::uint16_t element;

    constexpr bool isGroupLength() const { return element == 0; }
    constexpr bool isPrivate() const { return group % 2 != 0; }

    friend constexpr auto operator<=>(Tag, Tag) = default;
};

} // namespace dicom
