/*
 * Checks the arithmetic and bitwise operators between images, pixels and integers. Results wrap
 * within each channel, rows are paired by index whatever their storage, and an operand that does
 * not fit is refused before the target changes.
 */
#include "imaging/Operators.h"

#include "tests/imaging/Images.h"

namespace test {
namespace {

TEST(Operators, WrapInEachChannel) {
    const auto narrow = imageOf<Gray<uint8>>(2, 1, {200, 10});
    // 200 + 100 is 300, which wraps to 44; below, 10 - 20 wraps to 246.
    EXPECT_EQ(valuesOf(narrow + Gray<uint8>{100}), (Values{44, 110}));
    EXPECT_EQ(valuesOf(narrow - Gray<uint8>{20}), (Values{180, 246}));

    const auto wide = imageOf<Gray<uint16>>(3, 1, {256, 257, 65535});
    // 257 x 257 is 66049, which leaves 513. The square of 65535 exceeds a signed 32-bit int, the
    // type that uint16 promotes to, and still has to leave 1.
    EXPECT_EQ(valuesOf(wide * wide), (Values{0, 513, 1}));
    EXPECT_EQ(valuesOf(imageOf<RGB<uint8>>(1, 1, {100, 150, 200}) / RGB<uint8>{3, 2, 7}),
              (Values{33, 75, 28}));
}

TEST(Operators, CombineAnIntegerWithEveryChannel) {
    auto colour = imageOf<ARGB<uint8>>(1, 1, {0x12, 0x34, 0xAB, 0x00});
    EXPECT_EQ(valuesOf(colour << 4), (Values{0x20, 0x40, 0xB0, 0}));
    EXPECT_EQ(valuesOf(colour >> 8), Values(4, 0));
    EXPECT_EQ(valuesOf(colour | 256), valuesOf(colour));
    // The compound operators return the image itself, so the second changes colour too: 0x34
    // becomes 0x04 and then 0x86.
    EXPECT_EQ(valuesOf((colour &= 0x0F) |= 0x82), (Values{0x82, 0x86, 0x8B, 0x82}));

    const auto wide = imageOf<Gray<uint16>>(1, 1, {0xFF0F});
    // Bits of the integer above the channel are ignored, so only the 5 counts.
    EXPECT_EQ(valuesOf(wide & 0x10005), Values{5});
    EXPECT_EQ(valuesOf(wide ^ -1), Values{0x00F0});
    EXPECT_EQ(valuesOf(wide >> 8), Values{0xFF});
    EXPECT_EQ(valuesOf(wide << 31), Values{0});
    EXPECT_EQ((RGB<uint8>{0x12, 0x34, 0x56} & 0xF0) >> 4, (RGB<uint8>{1, 3, 5}));
}

TEST(Operators, PairRowsByIndexAndLeavePaddingAndCopiesAlone) {
    auto image = imageOf<Gray<uint8>>(1, 2, {1, 2}, paddedBottomUp);
    const auto sharer = image;
    // The operand is wider and taller; its surplus pixels, the nines, are ignored. The rows become
    // 0x11 and 0x22.
    image ^= imageOf<Gray<uint8>>(2, 3, {0x10, 9, 0x20, 9, 9, 9});
    image += image;
    // The operand is a pixel of the image being changed. It must be read before the first sum, or
    // the lower row would get 0x44 instead of 0x22 added.
    image += image.row(0)[0];
    // The lower row comes first, and the padding byte after each pixel is still 0.
    EXPECT_EQ(bufferOf(image), (Values{0x66, 0, 0x44, 0}));
    EXPECT_EQ(valuesOf(sharer), (Values{1, 2}));
}

TEST(Operators, RefuseAZeroDivisorOrASmallOperandBeforeAnyChange) {
    const Values values{10, 20, 30, 40, 50, 60};
    auto image = imageOf<RGB<uint8>>(1, 2, values);
    EXPECT_THROW((image /= RGB<uint8>{2, 2, 0}), ImageError);
    // The zero is the very last channel, so the whole operand must be examined before the first
    // division.
    EXPECT_THROW(image /= imageOf<RGB<uint8>>(1, 2, {2, 2, 2, 2, 2, 0}), ImageError);
    EXPECT_THROW(image /= imageOf<RGB<uint8>>(1, 1, {2, 2, 2}), ImageError);
    EXPECT_THROW(image += imageOf<RGB<uint8>>(2, 1, values), ImageError);
    EXPECT_THROW(image &= imageOf<RGB<uint8>>(0, 2, {}), ImageError);
    EXPECT_EQ(valuesOf(image), values);
    // The zeros lie in a third row that has no partner, so they do no harm.
    EXPECT_EQ(valuesOf(image / imageOf<RGB<uint8>>(1, 3, {2, 2, 2, 5, 5, 5, 0, 0, 0})),
              (Values{5, 10, 15, 8, 10, 12}));
}

} // namespace
} // namespace test
