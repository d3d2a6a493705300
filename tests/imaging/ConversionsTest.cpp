/*
 * Checks pixel conversion, inversion and lookup tables on images that are mostly a single pixel. A
 * helper runs one operation into a gray, an RGB and an ARGB destination and returns the three
 * results together, so an expectation states all of them at once. The last test goes through a
 * whole image instead, to cover rows, padding and the reuse of the destination's buffer.
 */
#include "tests/imaging/Images.h"

#include <numeric>

namespace test {
namespace {

/// What a source gives in Gray<uint8>, RGB<uint8> and ARGB<uint8>.
using Results = std::array<Values, 3>;

// The destinations start empty, so the conversion has to give them their size. One that does
// nothing leaves three empty lists, which equal Results{}.
Results resultsOf(auto convert) {
    Image<Gray<uint8>> gray(paddedBottomUp);
    Image<RGB<uint8>> rgb(paddedBottomUp);
    Image<ARGB<uint8>> argb(paddedBottomUp);
    convert(gray);
    convert(rgb);
    convert(argb);
    return {valuesOf(gray), valuesOf(rgb), valuesOf(argb)};
}

// What a gray value becomes: repeated in the colour channels, with an alpha of 0.
Results shade(int value) {
    return {{{value}, {value, value, value}, {value, value, value, 0}}};
}

template <class Pixel>
Results lowByte(const Values& pixel) {
    return resultsOf([&](auto& destination) { imageOf<Pixel>(1, 1, pixel).convertPixels(destination); });
}

template <class Pixel>
Results highByte(const Values& pixel) {
    return resultsOf(
        [&](auto& destination) { imageOf<Pixel>(1, 1, pixel).convertPixelsHighByte(destination); });
}

template <class Pixel>
Results lookedUp(const Values& pixel, const WindowLevel<Gray<uint16>>& table) {
    return resultsOf([&](auto& destination) { imageOf<Pixel>(1, 1, pixel).applyLUT(destination, table); });
}

TEST(Conversions, KeepTheLowByteInTheDestinationsChannelOrder) {
    EXPECT_EQ(lowByte<Gray<uint8>>({200}), shade(200));
    EXPECT_EQ(lowByte<Gray<uint16>>({0x1234}), shade(0x34));
    // Red weighs more than blue in the gray value. The same three numbers give 17 here, where red
    // is 10, and 23 as BGR below, where red is 30. Only an ARGB source passes on an alpha.
    EXPECT_EQ(lowByte<RGB<uint8>>({10, 20, 30}), (Results{{{17}, {10, 20, 30}, {10, 20, 30, 0}}}));
    EXPECT_EQ(lowByte<BGR<uint8>>({10, 20, 30}), (Results{{{23}, {30, 20, 10}, {30, 20, 10, 0}}}));
    EXPECT_EQ(lowByte<ARGB<uint8>>({10, 20, 30, 40}), (Results{{{17}, {10, 20, 30}, {10, 20, 30, 40}}}));
}

TEST(Conversions, KeepTheHighByte) {
    EXPECT_EQ(highByte<Gray<uint16>>({0x1234}), shade(0x12));
    // A channel of eight bits has no high byte, so even 255 gives 0.
    EXPECT_EQ(highByte<Gray<uint8>>({255}), shade(0));
    EXPECT_EQ(highByte<ARGB<uint8>>({255, 255, 255, 255}), shade(0));
}

TEST(Conversions, TruncateFifteenNeutralColoursToTheGrayBelow) {
    Values below;
    // Collects the levels whose gray differs from the level although all three channels equal it.
    // The count and the first four pin the exact arithmetic, so rounding in place of truncating
    // would fail here.
    for (int level = 0; level < 256; ++level)
        if (lowByte<RGB<uint8>>({level, level, level})[0][0] != level)
            below.push_back(level);
    ASSERT_EQ(below.size(), 15);
    EXPECT_EQ(Values(below.begin(), below.begin() + 4), (Values{31, 57, 62, 109}));
}

TEST(Conversions, LeaveSixteenBitColourAlone) {
    auto source = imageOf<BGR<uint16>>(1, 1, {1, 2, 3});
    // Neither call throws; the destinations simply stay as empty as they were.
    EXPECT_EQ(resultsOf([&](auto& destination) { source.dispatchConvertPixels(destination); }), Results{});
    EXPECT_EQ(resultsOf([&](auto& destination) { source.dispatchConvertPixelsHighByte(destination); }),
              Results{});
    EXPECT_EQ(lookedUp<BGR<uint16>>({1, 2, 3}, {}), Results{});
    source.dispatchInvert();
    EXPECT_EQ(valuesOf(source), (Values{1, 2, 3}));
}

TEST(Conversions, InvertEveryChannelOfThisImageOnly) {
    auto gray = imageOf<Gray<uint16>>(1, 1, {1000});
    auto colour = imageOf<ARGB<uint8>>(1, 1, {0, 128, 255, 0});
    // Shares the pixels of gray until the inversion, which must give gray its own copy first.
    const auto sharer = gray;
    gray.dispatchInvert();
    colour.dispatchInvert();
    EXPECT_EQ(valuesOf(gray), Values{64535});
    EXPECT_EQ(valuesOf(sharer), Values{1000});
    // Alpha is inverted like a colour, so the last 0 becomes 255.
    EXPECT_EQ(valuesOf(colour), (Values{255, 127, 0, 255}));
}

TEST(LUT, GivesTheLowByteOfThePixelsEntry) {
    WindowLevel<Gray<uint16>> table;
    table[200] = 0x1234;
    // The table is indexed by signed value: the pixel 0x8001, read as a signed 16-bit number, is
    // -32767.
    table[-32767] = 1;
    // 17 is the gray value of RGB 10, 20, 30, so colour pixels are looked up by their gray. The
    // alpha of 99 plays no part.
    table[17] = 2;
    // Written through a temporary copy, yet found through table below: copies of a table share
    // their entries.
    WindowLevel<Gray<uint16>>{table}[23] = 3;
    EXPECT_EQ(lookedUp<Gray<uint8>>({200}, table), shade(0x34));
    EXPECT_EQ(lookedUp<Gray<uint16>>({0x8001}, table), shade(1));
    EXPECT_EQ(lookedUp<RGB<uint8>>({10, 20, 30}, table), shade(2));
    EXPECT_EQ(lookedUp<ARGB<uint8>>({10, 20, 30, 99}, table), shade(2));
    EXPECT_EQ(lookedUp<BGR<uint8>>({10, 20, 30}, table), shade(3));
}

TEST(LUT, FillsADisplayImageRowForRowAndKeepsItsBuffer) {
    WindowLevel<Gray<uint16>> table;
    std::ranges::generate(table.entries(), std::minstd_rand(7));
    // 257 x 256 gives 65,792 pixels, enough for each 16-bit value to occur, and the odd width
    // makes a shift between rows show.
    Values values(257 * 256);
    std::iota(values.begin(), values.end(), 0);
    const auto source = imageOf<Gray<uint16>>(257, 256, values);
    Values expected;
    // The low byte of the entry three times, then the alpha of 255 that the second applyLUT call
    // passes.
    for (const int value : values)
        expected.insert(expected.end(), {table[value] & 0xFF, table[value] & 0xFF, table[value] & 0xFF, 255});

    Image<ARGB<uint8>> display(paddedBottomUp);
    // This first call gives the display its size, so the next one finds a buffer that fits and
    // must write into it.
    source.applyLUT(display, {});
    const std::byte* const buffer = display.pixels();
    source.applyLUT(display, table, 255);
    EXPECT_EQ(display.pixels(), buffer);

    const auto sharer = display;
    // The display now shares its pixels, so drawing again must leave the sharer with the picture
    // drawn before.
    source.applyLUT(display, {});
    EXPECT_EQ(valuesOf(sharer), expected);
}

} // namespace
} // namespace test
