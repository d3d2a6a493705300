#pragma once

#include <QColor>

namespace viewer {

/// A reading room is dim, so nothing around the image is allowed to be bright.
namespace colour {
inline constexpr QColor workspace{0x0c, 0x0e, 0x11};
inline constexpr QColor field{0x13, 0x16, 0x1a};
inline constexpr QColor panel{0x1d, 0x21, 0x27};
inline constexpr QColor button{0x2a, 0x30, 0x38};
inline constexpr QColor hairline{0x26, 0x2b, 0x32};
inline constexpr QColor edge{0x3a, 0x42, 0x4c};
inline constexpr QColor dimText{0x6c, 0x76, 0x82};
inline constexpr QColor text{0xc4, 0xcc, 0xd5};
inline constexpr QColor accent{0x58, 0xb7, 0xcc};
inline constexpr QColor highlight{0x24, 0x50, 0x5e};
inline constexpr QColor film{0xa4, 0xaa, 0xb1};
inline constexpr QColor overlay{0x00, 0xff, 0xff};
inline constexpr QColor selectionMarker{0xff, 0xff, 0x00};
} // namespace colour

/// Gives every window of the application its style and colours.
void applyTheme();

} // namespace viewer
