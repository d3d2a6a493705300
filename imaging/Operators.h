/*
 * Every operator ends in detail::combine(), which applies one function to each channel as an
 * unsigned int and cuts the result to the channel's width. For an image it walks the rows, and
 * alongRow() turns the operand, be it a number, a pixel or an image, into a function of the
 * column, so that one loop serves all three. The checks run before the first write. The binary
 * operators work on a copy of the left side and hand it to their compound forms.
 */
#pragma once

// Arithmetic, bitwise and shift operators for pixels and whole images, channel by channel, alpha included.
// Results wrap around. A zero divisor, or an image operand smaller than the image it is applied to, throws
// ImageError before any pixel changes. Shift counts are taken modulo 32.

#include "imaging/Image.h"

#include <algorithm>
#include <concepts>
#include <functional>

namespace imaging {

namespace detail {

// Rebuilds the type from its own members; a type without them, such as int, simply does not
// satisfy the concept.
template <class T>
concept AnyPixel = std::same_as<T, BasicPixel<T::colorModel, typename T::Channel>>;

template <class T>
struct PixelOf {
    using Type = T;
};

template <class Pixel>
struct PixelOf<Image<Pixel>> {
    using Type = Pixel;
};

/// A pixel or an image.
template <class T>
concept Target = AnyPixel<typename PixelOf<T>::Type>;

// An image takes another of its own type or a single pixel for all positions. A plain number is
// not accepted.
template <class T, class Left>
concept ArithmeticOperand = std::same_as<T, Left> || std::same_as<T, typename PixelOf<Left>::Type>;

// An int is one mask for every channel; a single pixel is not accepted for an image.
template <class T, class Left>
concept BitwiseOperand = std::same_as<T, Left> || std::same_as<T, int>;

// The same value serves each channel. A mask of -1 becomes all ones, so that `&= -1` changes
// nothing.
inline unsigned channelOf(int operand, int) {
    return static_cast<unsigned>(operand);
}

unsigned channelOf(AnyPixel auto operand, int index) {
    return operand.channel[index];
}

// In unsigned arithmetic overflow is well defined, and the cast keeps the low bits: for 8-bit
// channels 200 + 100 gives 44 and 10 - 20 gives 246. As int, the 16-bit product 65535 * 65535
// would overflow.
template <AnyPixel Pixel>
Pixel& combine(Pixel& pixel, auto operand, auto operation) {
    for (int index = 0; index < Pixel::channels; ++index)
        pixel.channel[index] = static_cast<typename Pixel::Channel>(
            operation(channelOf(pixel, index), channelOf(operand, index)));
    return pixel;
}

/// A function that gives the operand's value for each column of one row.
auto alongRow(const auto& operand, int) {
    return [operand](int) { return operand; };
}

template <class Pixel>
auto alongRow(const Image<Pixel>& operand, int row) {
    // Holds a view into the operand's storage, so the operand must outlive the returned function.
    return [pixels = operand.row(row)](int column) { return pixels[column]; };
}

void requireCover(const auto&, const auto&) {}

// A larger operand is fine: only its top left part is used.
template <class Pixel>
void requireCover(const Image<Pixel>& image, const Image<Pixel>& operand) {
    if (operand.width() < image.width() || operand.height() < image.height())
        throw ImageError("The operand is smaller than the image");
}

/// The operand is a copy, so it stays as it is even if it is the image itself or one of its pixels.
template <class Pixel>
Image<Pixel>& combine(Image<Pixel>& image, const auto operand, auto operation) {
    requireCover(image, operand);
    for (int r = 0; r < image.height(); ++r) {
        // For `image += image` the operand shares the storage, so the first call here moves the
        // image to a private copy and the operand goes on reading the old pixels.
        const std::span<Pixel> row = image.writableRow(r);
        const auto operandAt = alongRow(operand, r);
        for (int column = 0; column < std::ssize(row); ++column)
            combine(row[column], operandAt(column), operation);
    }
    return image;
}

// Alpha counts as well: an ARGB divisor from gray() with its default alpha of 0 is refused.
void requireDivisor(const auto&, AnyPixel auto divisor) {
    if (std::ranges::count(divisor.channel, 0) != 0)
        throw ImageError("Division by zero");
}

/// Only the part of the divisor that lies over the image counts.
template <class Pixel>
void requireDivisor(const Image<Pixel>& image, const Image<Pixel>& divisor) {
    // Must come first, since first() below needs divisor rows at least as long as the image's.
    requireCover(image, divisor);
    for (int r = 0; r < image.height(); ++r)
        for (const Pixel& pixel : divisor.row(r).first(image.width()))
            requireDivisor(image, pixel);
}

// Shifting a 32-bit unsigned by 32 or more is undefined, hence the modulo: a count of 33 shifts by
// 1, and -1, converted to unsigned, by 31.
constexpr unsigned shiftRange = 32;

} // namespace detail

template <detail::Target T>
T& operator+=(T& left, const detail::ArithmeticOperand<T> auto& right) {
    return detail::combine(left, right, std::plus());
}

template <detail::Target T>
T& operator-=(T& left, const detail::ArithmeticOperand<T> auto& right) {
    return detail::combine(left, right, std::minus());
}

template <detail::Target T>
T& operator*=(T& left, const detail::ArithmeticOperand<T> auto& right) {
    return detail::combine(left, right, std::multiplies());
}

template <detail::Target T>
T& operator/=(T& left, const detail::ArithmeticOperand<T> auto& right) {
    // A separate pass over the whole divisor, so that a zero in the last row is found before the
    // first row is divided.
    detail::requireDivisor(left, right);
    return detail::combine(left, right, std::divides());
}

template <detail::Target T>
T& operator&=(T& left, const detail::BitwiseOperand<T> auto& right) {
    return detail::combine(left, right, std::bit_and());
}

template <detail::Target T>
T& operator|=(T& left, const detail::BitwiseOperand<T> auto& right) {
    return detail::combine(left, right, std::bit_or());
}

template <detail::Target T>
T& operator^=(T& left, const detail::BitwiseOperand<T> auto& right) {
    return detail::combine(left, right, std::bit_xor());
}

template <detail::Target T>
T& operator>>=(T& left, int count) {
    return detail::combine(left, count,
                           [](unsigned value, unsigned by) { return value >> by % detail::shiftRange; });
}

template <detail::Target T>
T& operator<<=(T& left, int count) {
    return detail::combine(left, count,
                           [](unsigned value, unsigned by) { return value << by % detail::shiftRange; });
}

template <detail::Target T>
T operator+(T left, const detail::ArithmeticOperand<T> auto& right) {
    return left += right;
}

template <detail::Target T>
T operator-(T left, const detail::ArithmeticOperand<T> auto& right) {
    return left -= right;
}

template <detail::Target T>
T operator*(T left, const detail::ArithmeticOperand<T> auto& right) {
    return left *= right;
}

template <detail::Target T>
T operator/(T left, const detail::ArithmeticOperand<T> auto& right) {
    return left /= right;
}

// The int can stand only on the right, because the left operand decides the result type and must
// be a pixel or an image.
template <detail::Target T>
T operator&(T left, const detail::BitwiseOperand<T> auto& right) {
    return left &= right;
}

template <detail::Target T>
T operator|(T left, const detail::BitwiseOperand<T> auto& right) {
    return left |= right;
}

template <detail::Target T>
T operator^(T left, const detail::BitwiseOperand<T> auto& right) {
    return left ^= right;
}

template <detail::Target T>
T operator>>(T left, int count) {
    return left >>= count;
}

// For 8-bit channels a count of 8 clears the value, while 32 leaves it as it is.
template <detail::Target T>
T operator<<(T left, int count) {
    return left <<= count;
}

} // namespace imaging
