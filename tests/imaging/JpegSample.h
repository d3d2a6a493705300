#pragma once

#include "tests/imaging/Images.h"

#include <span>
#include <string>
#include <vector>

namespace test {

inline std::span<const std::byte> bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text));
}

/// A lossless frame of 4 x 1 pixels. Each pair of bits steps up (01) or down (00) by one, starting from the
/// middle of the range.
std::string losslessRow(char precision, char steps);

/// Encapsulated pixel data, and what dcmdjpeg decodes it to.
struct JpegSample {
    /// The items of a compressed DICOM file.
    static JpegSample of(const std::string& path);

    /// Three different frames of `width` x `height` gray pixels, compressed by dcmcjpeg with these options.
    static JpegSample generate(int bitsStored, const std::string& options);

    static constexpr int width = 83;
    static constexpr int height = 61;
    static constexpr int frameCount = 3;

    std::string items;
    Values expected; ///< the samples of all frames
};

} // namespace test
