#pragma once

#include "imaging/Decompressor.h"

#include <cstddef>
#include <memory>
#include <span>

namespace imaging {

/// A decompressor for one baseline, extended or lossless JPEG frame, whose bytes must outlive it. Throws
/// ImageError if the headers are unsound. Nothing is allocated for the picture until its first row is read.
///
/// Stray bytes and a missing end-of-image marker do not stop the decoding. Data that ends before the last
/// pixel does, as do a lost restart interval and a code that libjpeg does not know.
std::unique_ptr<Decompressor> openJpeg(std::span<const std::byte> jpeg,
                                       uint16 largestLossySample = largestSample);

} // namespace imaging
