#pragma once

#include "imaging/jpeg/JpegHeader.h"

#include <cstddef>
#include <memory>
#include <span>

namespace imaging {

/// libjpeg-turbo is the fastest, but reads only lossy frames of 8 bits.
enum class JpegBuild { Turbo, Ijg8, Ijg12, Ijg16 };

/// For a stream that readJpegHeader() has passed, with the header found there. No sample exceeds `limit`.
template <JpegBuild build>
std::unique_ptr<Decompressor>
makeJpegDecompressor(std::span<const std::byte> jpeg, const JpegHeader& header, uint16 limit);

} // namespace imaging
