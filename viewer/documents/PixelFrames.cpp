/*
 * Checks gray pixel data against its format and hands out the frames one at a time. Plain and JPEG
 * frames alike pass through the one image current_, of which frame() returns a clone. valueRange()
 * goes through frame() too, so both change shared state and must not run at once on one object.
 */
#include "viewer/documents/PixelFrames.h"

#include "imaging/Image.h"

#include <algorithm>
#include <limits>

namespace viewer {
namespace {

using namespace imaging;

constexpr char tooLittleData[] = "The pixel data is too short for the size of the image";

std::unique_ptr<CImage> grayImageOf(int bitsAllocated) {
    if (bitsAllocated == 8)
        return std::make_unique<Image<Gray<uint8>>>();
    if (bitsAllocated == 16)
        return std::make_unique<Image<Gray<uint16>>>();
    throw ImageError("Only images with 8 or 16 bits allocated are supported");
}

/// Beyond this an unsigned sample would wrap around to 0. The upper bits of a signed one may repeat its sign.
uint16 largestLossySample(PixelCoding coding) {
    // Unsigned samples of 12 bits from bit 0 give 4095, and 12 bits from bit 4 give 65535, the
    // most that 16 bits hold.
    return coding.isSigned ? largestSample : uint16((1 << (coding.lowBit + coding.bitsStored)) - 1);
}

template <class Sample>
void widenRange(std::pair<int, int>& range, const CImage& frame, PixelCoding coding) {
    // A Sample that differs from the type grayImageOf() chose makes this cast throw std::bad_cast.
    const auto& image = dynamic_cast<const Image<Gray<Sample>>&>(frame);
    for (int row = 0; row < image.height(); ++row) {
        for (const Gray<Sample> pixel : image.row(row)) {
            const int value = coding.valueOf(pixel.channel[0]);
            range = {std::min(range.first, value), std::max(range.second, value)};
        }
    }
}

} // namespace

PixelFrames::PixelFrames(const Format& format, std::span<const std::byte> data)
    : current_(grayImageOf(format.bitsAllocated)), coding_(format.coding) {
    // This also keeps readPlain() from dividing by a frame size of 0.
    if (format.size.isEmpty())
        throw ImageError("The image has no size");
    if (!format.compressed) {
        readPlain(format, data);
        return;
    }
    if (!MultiFrameSequence::couldFill(data, format.size.width(), format.size.height()))
        throw ImageError(tooLittleData);
    current_->create(format.size.width(), format.size.height());
    count_ = multiFrame_.emplace(data, *current_, largestLossySample(coding_)).getFrameCount();
    if (count_ < format.declaredCount)
        throw ImageError(tooLittleData);
}

void PixelFrames::readPlain(const Format& format, std::span<const std::byte> data) {
    // The first factor is widened so that the product is not worked out in int. A 512 x 512 frame
    // of 16 bits takes 524288 bytes, so 1572864 bytes hold three.
    const auto frameSize =
        std::size_t(format.size.width()) * format.size.height() * current_->bytesPerPixel();
    const int present = int(std::min<std::size_t>(data.size() / frameSize, std::numeric_limits<int>::max()));
    if (present == 0 || present < format.declaredCount)
        throw ImageError(tooLittleData);

    // The byte that pads an image of one byte to an even length is not a second frame.
    if (format.declaredCount > 0)
        count_ = format.declaredCount;
    else if (frameSize > 1)
        count_ = present;
    current_->create(format.size.width(), format.size.height());
    if (count_ == 1)
        current_->copyFrom(data);
    else
        plainFrames_.assign(data.begin(), data.begin() + count_ * frameSize);
}

// The index must lie between 0 and count() - 1; it is not checked here.
std::unique_ptr<CImage> PixelFrames::frame(int index) {
    if (multiFrame_)
        multiFrame_->selectFrame(index);
    else if (count_ > 1)
        current_->copyFrom(std::span(plainFrames_).subspan(index * current_->packedSize()));
    return current_->clone();
}

std::pair<int, int> PixelFrames::valueRange() {
    const auto widen = current_->bitsPerChannel() == 8 ? widenRange<uint8> : widenRange<uint16>;
    // The ends start reversed, so that the first value read replaces both.
    std::pair range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    for (int index = 0; index < count_; ++index)
        widen(range, *frame(index), coding_);
    return range;
}

} // namespace viewer
