#include "dicom/net/services/WholeImage.h"

#include "dicom/coding/DataSet.h"
#include "dicom/coding/Dictionary.h"

#include <climits>
#include <cstring>

namespace dicom {
namespace {

std::uint64_t frameCount(const DataSet& image) {
    const IS* stated = image.find(attr::NumberOfFrames);
    return stated ? std::max(stringToInt(stated->text), 1) : 1;
}

std::uint64_t bitsPerFrame(const DataSet& image) {
    // With subsampled colour, two pixels share one pair of colour samples.
    const bool isSubsampled = image.get(attr::PhotometricInterpretation).text.ends_with("_422");
    const std::uint64_t samples = isSubsampled ? 2 : image.get(attr::SamplesPerPixel).value;
    return samples * image.get(attr::BitsAllocated).value * image.get(attr::Rows).value *
           image.get(attr::Columns).value;
}

/// The fragments that hold anything. The first item is not one, but the table of offsets.
std::uint64_t fragmentCount(std::span<const std::byte> items) {
    struct {
        Tag tag;
        std::uint32_t length;
    } header;

    std::uint64_t count = 0;
    for (std::size_t at = 0; at + sizeof header <= items.size(); at += sizeof header + header.length) {
        std::memcpy(&header, &items[at], sizeof header);
        if (at > 0 && header.length > 0)
            ++count;
    }
    return count;
}

/// No more frames than this can be in the pixel data.
std::uint64_t framesHeld(const DataSet& image) {
    const OW& pixels = image.get(attr::PixelData);
    const std::uint64_t frameBits = bitsPerFrame(image);
    if (frameBits == 0)
        return 0;
    return pixels.raw() ? fragmentCount(pixels.bytes()) : pixels.bytes().size() * CHAR_BIT / frameBits;
}

} // namespace

void requireWholeImage(const SOP& image) {
    const DataSet& content = image.content();
    if (content.get(attr::PixelData).words.empty())
        throw DException("The image has no pixel data");
    if (framesHeld(content) < frameCount(content))
        throw DException("The pixel data is less than the image that its attributes describe");
}

} // namespace dicom
