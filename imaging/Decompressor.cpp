/*
 * Compares a compressed frame with the image that is to take it, and words the refusal with both
 * formats.
 */
#include "imaging/Decompressor.h"

#include <string>

namespace imaging {

namespace {

std::string describe(const FrameFormat& format) {
    return std::to_string(format.width) + " x " + std::to_string(format.height) + " x " +
           std::to_string(format.components) + " samples of " + std::to_string(format.precision) + " bits";
}

} // namespace

void requireFit(const FrameFormat& frame, const CImage& image) {
    const FrameFormat room{image.width(), image.height(), image.channels(), image.bitsPerChannel()};
    // Only the precision may be smaller: samples of 12 bits fit channels of 16, but not channels
    // of 8.
    if (frame.width != room.width || frame.height != room.height || frame.components != room.components ||
        frame.precision > room.precision)
        throw ImageError("A frame of " + describe(frame) + " does not fit an image of " + describe(room));
}

} // namespace imaging
