#pragma once

#include "imaging/Decompressor.h"

#include <cstddef>
#include <memory>
#include <span>

namespace imaging {

/// A decompressor for one baseline, extended or lossless JPEG frame, whose bytes must outlive it. Throws
/// ImageError if the headers are unsound. Nothing is allocated for the picture until its first row is read.
///
/// Damage that libjpeg only warns of, and a missing end-of-image marker, do not stop the decoding; bytes that
/// end before the last pixel do.
std::unique_ptr<Decompressor> openJpeg(std::span<const std::byte> jpeg);

} // namespace imaging
