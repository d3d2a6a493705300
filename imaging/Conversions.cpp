// The operations of CImage that depend on two pixel types. Each chooses its loop once per image.

#include "imaging/Image.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace imaging {

namespace {

/// Calls the action with the image as its own class, unless its pixels have no conversions.
template <class AnyImage, class Action>
void withConvertible(AnyImage& image, Action action) {
    const auto tryAs = [&]<class Pixel>(Pixel) {
        using Typed = std::conditional_t<std::is_const_v<AnyImage>, const Image<Pixel>, Image<Pixel>>;
        if (image.typeId() == Pixel::typeId)
            action(static_cast<Typed&>(image));
    };
    tryAs(Gray<uint8>{});
    tryAs(Gray<uint16>{});
    tryAs(RGB<uint8>{});
    tryAs(BGR<uint8>{});
    tryAs(ARGB<uint8>{});
}

template <class Src>
RGB<uint8> colourOf(Src pixel) {
    const auto& channel = pixel.channel;
    if constexpr (Src::colorModel == ColorModel::BGR)
        return {channel[2], channel[1], channel[0]};
    else
        return {channel[0], channel[1], channel[2]};
}

template <class Src>
typename Src::Channel grayOf(Src pixel) {
    if constexpr (Src::colorModel == ColorModel::Gray) {
        return pixel.channel[0];
    } else {
        // The order of the sums decides the result: (31, 31, 31) is 30.
        const auto [blue, green, red] = colourOf(pixel).channel;
        return static_cast<uint8>((0.3 * green + 0.5 * blue) + 0.2 * red);
    }
}

template <class Dst, class Src>
Dst lowByteOf(Src pixel) {
    if constexpr (std::same_as<Src, Dst>) {
        return pixel;
    } else if constexpr (Src::colorModel == ColorModel::Gray || Dst::colorModel == ColorModel::Gray) {
        return Dst::gray(static_cast<uint8>(grayOf(pixel)));
    } else {
        Dst result{};
        std::ranges::copy(colourOf(pixel).channel, result.channel.begin());
        return result;
    }
}

template <class Dst, class Src>
Dst highByteOf(Src pixel) {
    // Only gray pixels have more than eight bits here; for the others this is black.
    return Dst::gray(static_cast<uint8>(pixel.channel[0] >> 8));
}

/// The source is a copy, which keeps its pixels if the destination is the same image.
template <class Src, class Dst, class Convert>
void convertImage(const Image<Src> source, Image<Dst>& destination, Convert convert) {
    destination.createForOverwrite(source.width(), source.height());
    for (int r = 0; r < source.height(); ++r) {
        Dst* next = destination.writableRow(r).data();
#pragma GCC unroll 8
        for (const Src& pixel : source.row(r))
            *next++ = convert(pixel);
    }
}

} // namespace

template <DisplayPixel Dst>
void CImage::applyLUT(Image<Dst>& destination, WindowLevel<Gray<uint16>> table, uint8 alpha) const {
    // A table of finished pixels leaves one load and one store for each pixel of the image.
    std::vector<Dst> shades(std::size_t{1} << bitsPerChannel());
    for (std::size_t index = 0; index < shades.size(); ++index)
        shades[index] = Dst::gray(static_cast<uint8>(table.entries()[index]), alpha);

    withConvertible(*this, [&](const auto& source) {
        convertImage(source, destination,
                     [shade = shades.data()](auto pixel) { return shade[grayOf(pixel)]; });
    });
}

template <DisplayPixel Dst>
void CImage::dispatchConvertPixels(Image<Dst>& destination) const {
    withConvertible(*this, [&](const auto& source) {
        convertImage(source, destination, [](auto pixel) { return lowByteOf<Dst>(pixel); });
    });
}

template <DisplayPixel Dst>
void CImage::dispatchConvertPixelsHighByte(Image<Dst>& destination) const {
    withConvertible(*this, [&](const auto& source) {
        convertImage(source, destination, [](auto pixel) { return highByteOf<Dst>(pixel); });
    });
}

void CImage::dispatchInvert() {
    withConvertible(*this, [](auto& image) { image.invert(); });
}

template void CImage::applyLUT(Image<Gray<uint8>>&, WindowLevel<Gray<uint16>>, uint8) const;
template void CImage::applyLUT(Image<RGB<uint8>>&, WindowLevel<Gray<uint16>>, uint8) const;
template void CImage::applyLUT(Image<ARGB<uint8>>&, WindowLevel<Gray<uint16>>, uint8) const;
template void CImage::dispatchConvertPixels(Image<Gray<uint8>>&) const;
template void CImage::dispatchConvertPixels(Image<RGB<uint8>>&) const;
template void CImage::dispatchConvertPixels(Image<ARGB<uint8>>&) const;
template void CImage::dispatchConvertPixelsHighByte(Image<Gray<uint8>>&) const;
template void CImage::dispatchConvertPixelsHighByte(Image<RGB<uint8>>&) const;
template void CImage::dispatchConvertPixelsHighByte(Image<ARGB<uint8>>&) const;

} // namespace imaging
