#pragma once

// The loops behind mirror() and the rotations. Pixels of one, two or four bytes move sixteen bytes at a time,
// in the compiler's portable vector types; other pixels, and whatever is left at the edges, move singly.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

namespace imaging::geometry {

using Vector8 [[gnu::vector_size(16)]] = std::uint8_t;
using Vector16 [[gnu::vector_size(16)]] = std::uint16_t;
using Vector32 [[gnu::vector_size(16)]] = std::uint32_t;

/// How many neighbouring pixels move at once.
template <class Pixel>
constexpr int runLength = std::has_single_bit(sizeof(Pixel)) ? sizeof(Vector8) / sizeof(Pixel) : 1;

template <class Pixel>
Vector32 load(const Pixel* pixels) {
    Vector32 vector;
    std::memcpy(&vector, pixels, sizeof vector);
    return vector;
}

template <class Pixel>
void store(Pixel* pixels, Vector32 vector) {
    std::memcpy(pixels, &vector, sizeof vector);
}

template <class Pixel>
Vector32 reversed(Vector32 pixels) {
    pixels = __builtin_shufflevector(pixels, pixels, 3, 2, 1, 0);
    if constexpr (sizeof(Pixel) <= 2)
        pixels = pixels << 16 | pixels >> 16;
    if constexpr (sizeof(Pixel) == 1)
        pixels = Vector32(Vector16(pixels) << 8 | Vector16(pixels) >> 8);
    return pixels;
}

template <class Pixel>
void reverse(std::span<Pixel> row) {
    constexpr int run = runLength<Pixel>;
    Pixel* left = row.data();
    Pixel* right = left + row.size();
    if constexpr (run > 1) {
        for (; right - left >= 2 * run; left += run) {
            right -= run;
            const Vector32 fromLeft = load(left);
            store(left, reversed<Pixel>(load(right)));
            store(right, reversed<Pixel>(fromLeft));
        }
    }
    std::reverse(left, right);
}

/// The pixels of two vectors alternately, beginning with pixel `first` of each.
template <class Pixel, int first>
Vector32 interleaved(Vector32 a, Vector32 b) {
    using Lanes = std::conditional_t<sizeof(Pixel) == 1, Vector8,
                                     std::conditional_t<sizeof(Pixel) == 2, Vector16, Vector32>>;
    constexpr int run = runLength<Pixel>;
    return [&]<int... lane>(std::integer_sequence<int, lane...>) {
        return Vector32(__builtin_shufflevector(Lanes(a), Lanes(b), (first + lane / 2 + lane % 2 * run)...));
    }
    (std::make_integer_sequence<int, run>());
}

/// Rows of pixels at a constant distance, which is negative if they run towards lower addresses.
template <class Pixel>
struct Rows {
    Pixel* first;
    std::ptrdiff_t stride;

    Pixel* operator[](int row) const { return first + row * stride; }
    Rows from(int row, int column) const { return {(*this)[row] + column, stride}; }
    Rows upsideDown(int height) const { return {(*this)[height - 1], -stride}; }
};

/// Transposes a square whose side is one run.
template <class Pixel>
void transposeSquare(Rows<const Pixel> source, Rows<Pixel> destination) {
    constexpr int run = runLength<Pixel>;
    if constexpr (run == 1) {
        *destination[0] = *source[0];
    } else {
        std::array<Vector32, run> rows;
        for (int r = 0; r < run; ++r)
            rows[r] = load(source[r]);
        // Each round moves one bit of a pixel's row number into its column number.
        for (int done = 1; done < run; done *= 2) {
            const auto before = rows;
            for (int r = 0; r < run / 2; ++r) {
                rows[2 * r] = interleaved<Pixel, 0>(before[r], before[r + run / 2]);
                rows[2 * r + 1] = interleaved<Pixel, run / 2>(before[r], before[r + run / 2]);
            }
        }
        for (int r = 0; r < run; ++r)
            store(destination[r], rows[r]);
    }
}

/// The side of a square that stays in the first-level cache.
constexpr int tileSide = 64;

/// Goes by way of a buffer: rows of an image often lie a power of two apart, and would evict each other from
/// the cache if many were half written at once.
template <class Pixel>
void transposeTile(Rows<const Pixel> source, Rows<Pixel> destination) {
    std::array<Pixel, tileSide * tileSide> buffer;
    const Rows<Pixel> tile{buffer.data(), tileSide};
    for (int r = 0; r < tileSide; r += runLength<Pixel>)
        for (int c = 0; c < tileSide; c += runLength<Pixel>)
            transposeSquare(source.from(r, c), tile.from(c, r));
    for (int r = 0; r < tileSide; ++r)
        std::memcpy(destination[r], tile[r], tileSide * sizeof(Pixel));
}

/// Makes the columns of the source, which has this size, the rows of the destination.
template <class Pixel>
void transpose(Rows<const Pixel> source, Rows<Pixel> destination, int width, int height) {
    if (width < tileSide || height < tileSide) {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                destination[c][r] = source[r][c];
        return;
    }
    // The last tiles overlap their neighbours rather than reach beyond the edge.
    for (int top = 0; top < height; top += tileSide)
        for (int left = 0; left < width; left += tileSide) {
            const int r = std::min(top, height - tileSide);
            const int c = std::min(left, width - tileSide);
            transposeTile(source.from(r, c), destination.from(c, r));
        }
}

} // namespace imaging::geometry
