#pragma once

#include "imaging/Decompressor.h"

#include <cstddef>
#include <memory>
#include <span>

namespace imaging {

/// libjpeg-turbo is the fastest, but reads only lossy frames of 8 bits.
enum class JpegBuild { Turbo, Ijg8, Ijg12, Ijg16 };

/// For a stream that readJpegHeader() has passed, with the format found there.
template <JpegBuild build>
std::unique_ptr<Decompressor> makeJpegDecompressor(std::span<const std::byte> jpeg,
                                                   const FrameFormat& format);

template <>
std::unique_ptr<Decompressor> makeJpegDecompressor<JpegBuild::Turbo>(std::span<const std::byte>,
                                                                     const FrameFormat&);
template <>
std::unique_ptr<Decompressor> makeJpegDecompressor<JpegBuild::Ijg8>(std::span<const std::byte>,
                                                                    const FrameFormat&);
template <>
std::unique_ptr<Decompressor> makeJpegDecompressor<JpegBuild::Ijg12>(std::span<const std::byte>,
                                                                     const FrameFormat&);
template <>
std::unique_ptr<Decompressor> makeJpegDecompressor<JpegBuild::Ijg16>(std::span<const std::byte>,
                                                                     const FrameFormat&);

} // namespace imaging
