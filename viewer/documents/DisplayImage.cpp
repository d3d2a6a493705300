/*
 * Converts a source image into one that Qt can draw, held in a variant whose pixel type the
 * constructor picks from the screen depth. The build methods overwrite that image, and picture()
 * wraps its memory without a copy.
 */
#include "viewer/documents/DisplayImage.h"

#include <QPixmap>

namespace viewer {
namespace {

using namespace imaging;

// Qt copies the fourth byte of a 32-bit pixel into surfaces that take it for the opacity.
constexpr uint8 opaque = 0xFF;

void makeOpaque(Image<ARGB<uint8>>& image) {
    for (int row = 0; row < image.height(); ++row)
        for (auto& pixel : image.writableRow(row))
            pixel.channel.back() = opaque;
}

// Chosen for the pixel types without a fourth byte, so that finishConversion() can call
// makeOpaque() on whichever type the variant holds.
void makeOpaque(CImage&) {}

QImage::Format formatOf(const CImage& image) {
    switch (image.colorModel()) {
    case ColorModel::Gray:
        return QImage::Format_Grayscale8;
    case ColorModel::RGB:
        // Qt names this format by its byte order in memory, blue first, but Format_RGB32 by the
        // value of a 32-bit word.
        return QImage::Format_BGR888;
    default:
        return QImage::Format_RGB32;
    }
}

} // namespace

// A depth above 24 leaves the variant with its default alternative.
DisplayImage::DisplayImage(int bitsPerPixel) {
    if (bitsPerPixel <= 8)
        image_.emplace<Image<Gray<uint8>>>();
    else if (bitsPerPixel <= 24)
        image_.emplace<Image<RGB<uint8>>>();
}

int DisplayImage::screenBitsPerPixel() {
    // Not QScreen::depth(), which leaves out the padding of a 32-bit pixel.
    return QPixmap(1, 1).toImage().depth();
}

void DisplayImage::buildDisplayImageLowByte(const CImage& source, bool inverted) {
    std::visit([&](auto& image) { source.dispatchConvertPixels(image); }, image_);
    finishConversion(inverted);
}

void DisplayImage::buildDisplayImageHighByte(const CImage& source, bool inverted) {
    std::visit([&](auto& image) { source.dispatchConvertPixelsHighByte(image); }, image_);
    finishConversion(inverted);
}

void DisplayImage::buildDisplayImageWindowed(const CImage& source, const WindowTable& table) {
    // finishConversion() is not needed here: the table carries any inversion, and the opacity is
    // passed along.
    std::visit([&](auto& image) { source.applyLUT(image, table, opaque); }, image_);
}

void DisplayImage::finishConversion(bool inverted) {
    const auto finish = [inverted](auto& image) {
        if (inverted)
            image.invert();
        // Comes after the inversion, so the fourth byte ends up opaque whatever invert() did to
        // it.
        makeOpaque(image);
    };
    std::visit(finish, image_);
}

QImage DisplayImage::picture() const {
    const auto borrow = [](const CImage& image) {
        // The row length is passed explicitly because QImage would otherwise assume rows padded to
        // 32 bits.
        return QImage(reinterpret_cast<const uchar*>(image.pixels()), image.width(), image.height(),
                      image.dibHeader().bytesPerRow, formatOf(image));
    };
    return std::visit(borrow, image_);
}

} // namespace viewer
