#pragma once

#include "imaging/LUT.h"
#include "viewer/documents/PixelCoding.h"

namespace viewer {

using WindowTable = imaging::WindowLevel<imaging::Gray<imaging::uint16>>;

/// The range of pixel values that is spread from black to white.
struct Window {
    int level = 127;
    int width = 255; ///< at least 1

    /// The window that shows what the highest eight bits of a sample of that size do.
    static Window full(int bits);
    /// The window in which the smallest value is black and the largest, if it is another, white.
    static Window spanning(int smallest, int largest);

    /// The brightness, from 0 to 255, for every pattern of stored bits.
    WindowTable table(PixelCoding coding, bool inverted) const;

    bool operator==(const Window&) const = default;
};

} // namespace viewer
