#pragma once

#include "imaging/CImage.h"

#include <span>

namespace imaging {

constexpr uint16 largestSample = 0xFFFF;

/// The extent of a compressed frame.
struct FrameFormat {
    int width = 0;
    int height = 0;
    int components = 0;
    int precision = 0; ///< bits per sample

    bool operator==(const FrameFormat&) const = default;
};

/// Throws ImageError unless the image has the frame's size and a channel wide enough for each component.
void requireFit(const FrameFormat& frame, const CImage& image);

/// Hands out the rows of one compressed frame, top row first.
class Decompressor {
public:
    virtual ~Decompressor() = default;

    virtual FrameFormat format() const = 0;

    /// The width x components samples of the next row, valid until the next call. Throws ImageError if the
    /// frame cannot be decoded; the decompressor is of no use after that.
    virtual std::span<const uint16> readScanline() = 0;
};

} // namespace imaging
