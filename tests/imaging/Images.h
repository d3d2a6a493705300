/*
 * Builds small images from plain integers and turns images back into integers, so that tests can
 * compare pixels with literal lists. imageOf fills an image from packed channels and noise feeds
 * it pseudo-random ones; valuesOf reads the rows back top first, while bufferOf shows the stored
 * bytes with their padding and row order.
 */
#pragma once

#include "imaging/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace test {

using namespace imaging;

/// The channels of an image in packed order.
using Values = std::vector<int>;

using PixelTypes =
    testing::Types<Gray<uint8>, Gray<uint16>, RGB<uint8>, BGR<uint8>, ARGB<uint8>, BGR<uint16>>;

constexpr StorageFlags paddedBottomUp = StorageFlags::EvenRows | StorageFlags::BottomUp;

template <class Pixel>
Image<Pixel> imageOf(int width, int height, const Values& values, StorageFlags flags = StorageFlags::None) {
    Image<Pixel> image(flags);
    image.create(width, height);
    // Each integer is narrowed to the channel type, so an 8-bit channel keeps its value modulo
    // 256.
    const std::vector<typename Pixel::Channel> channels(values.begin(), values.end());
    image.copyFrom(std::as_bytes(std::span(channels)));
    return image;
}

template <class Pixel>
Image<Pixel> noise(int width, int height, StorageFlags flags = StorageFlags::None) {
    Values values(static_cast<std::size_t>(width) * height * Pixel::channels);
    // The generator has its default seed, so each run gives the same pixels: the first number,
    // 48271, becomes 143 in an 8-bit channel.
    std::ranges::generate(values, std::minstd_rand());
    return imageOf<Pixel>(width, height, values, flags);
}

template <class Pixel>
Values valuesOf(const Image<Pixel>& image) {
    Values values;
    for (int r = 0; r < image.height(); ++r)
        for (const Pixel& pixel : image.row(r))
            values.insert(values.end(), pixel.channel.begin(), pixel.channel.end());
    return values;
}

/// The pixel buffer as a painter sees it.
inline Values bufferOf(const CImage& image) {
    const auto* first = reinterpret_cast<const uint8*>(image.pixels());
    return {first, first + image.dibHeader().bytesPerRow * image.height()};
}

} // namespace test
