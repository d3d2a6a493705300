#pragma once

#include "imaging/Decompressor.h"

#include <cstddef>
#include <span>

namespace imaging {

constexpr std::byte oneByOneSampling{0x11};

struct JpegHeader {
    FrameFormat format;
    bool lossless = false;
    /// The sampling factors of a lossless frame's only component, where they lie, if they are not 1 x 1.
    const std::byte* idleSampling = nullptr;
};

/// Whether the bytes begin with a start-of-image marker.
bool startsJpeg(std::span<const std::byte> bytes);

/// The most pixels that a JPEG stream of this length can hold.
std::size_t mostJpegPixels(std::size_t byteCount);

/// Checks the frame and scan headers, so that libjpeg meets nothing that it would take on trust. Throws
/// ImageError unless the stream is one baseline, extended or lossless frame whose data could fill it.
JpegHeader readJpegHeader(std::span<const std::byte> jpeg);

} // namespace imaging
