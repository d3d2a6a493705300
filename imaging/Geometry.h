#pragma once

#include "imaging/Image.h"

#include <algorithm>

namespace imaging {

enum class Turn { Clockwise, CounterClockwise };

/// The image after a quarter turn, with the same storage flags.
template <Turn turn, class Pixel>
Image<Pixel> rotated(const Image<Pixel>& source) {
    constexpr int tile = 32;
    const int width = source.height();
    const int height = source.width();
    Image<Pixel> result(source.flags());
    result.createForOverwrite(width, height);
    for (int top = 0; top < height; top += tile)
        for (int left = 0; left < width; left += tile)
            for (int r = top; r < std::min(top + tile, height); ++r) {
                const auto row = result.writableRow(r);
                for (int c = left; c < std::min(left + tile, width); ++c)
                    row[c] = turn == Turn::Clockwise ? source.row(width - 1 - c)[r]
                                                     : source.row(c)[height - 1 - r];
            }
    return result;
}

} // namespace imaging
