#pragma once

#include "imaging/Decompressor.h"

#include <cstddef>
#include <span>

namespace imaging {

struct JpegHeader {
    FrameFormat format;
    bool lossless = false;
};

/// Whether the bytes begin with a start-of-image marker.
bool startsJpeg(std::span<const std::byte> bytes);

/// The most pixels that a JPEG stream of this length can hold.
std::size_t mostJpegPixels(std::size_t byteCount);

/// Checks the frame and scan headers, so that libjpeg meets nothing that it would take on trust. Throws
/// ImageError unless the stream is one baseline, extended or lossless frame whose data could fill it.
JpegHeader readJpegHeader(std::span<const std::byte> jpeg);

} // namespace imaging
