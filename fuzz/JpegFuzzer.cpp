// The input is encapsulated pixel data, or one bare JPEG frame: that stays sound under far more mutations,
// so more of them reach libjpeg. The image gets the format of the first frame.

#include "fuzz/Fuzzer.h"
#include "imaging/Image.h"
#include "imaging/MultiFrameSequence.h"
#include "imaging/jpeg/JpegHeader.h"
#include "imaging/jpeg/OpenJpeg.h"

namespace {

using namespace imaging;

template <class Sample>
std::unique_ptr<CImage> imageOf(int components) {
    if (components == 1)
        return std::make_unique<Image<Gray<Sample>>>();
    return std::make_unique<Image<BGR<Sample>>>();
}

void decode(std::span<const std::byte> data, std::span<const std::byte> firstFrame) {
    const auto [width, height, components, precision] = readJpegHeader(firstFrame).format;
    const auto image = precision > 8 ? imageOf<uint16>(components) : imageOf<uint8>(components);
    image->create(width, height);
    if (startsJpeg(data))
        image->readScanlines(*openJpeg(data));
    else
        MultiFrameSequence(data, *image).selectFrame(0);
}

} // namespace

void fuzz::tryInput(std::string_view input) {
    const auto data = std::as_bytes(std::span(input));
    try {
        decode(data, data.subspan(std::min(input.find("\xFF\xD8"), input.size())));
    } catch (const ImageError&) {
        // The data is refused.
    }
}
