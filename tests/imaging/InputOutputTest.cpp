/*
 * Checks how images are written to and read from raw bytes and decimal text. Images with padded,
 * bottom-up rows are used to show that the outside order is packed and top first whatever the
 * storage, and short input is used to show what a failed read leaves behind.
 */
#include "imaging/ByteReader.h"
#include "imaging/ByteWriter.h"
#include "tests/imaging/Images.h"

#include <string>

namespace test {
namespace {

// The explicit size keeps zero bytes, at which a plain C string would end.
std::string textOf(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class Pixel>
Values fromText(int width, std::string_view text) {
    // The image starts as noise, so a channel that readText left alone would hardly match the
    // expected value.
    auto image = noise<Pixel>(width, 1);
    ByteReader reader(text);
    image.readText(reader);
    return valuesOf(image);
}

TEST(ImageOutput, GivesTheTopRowFirstWithoutPadding) {
    const auto image = imageOf<Gray<uint8>>(3, 2, {1, 2, 3, 4, 5, 6}, paddedBottomUp);
    std::array<std::byte, 6> buffer;
    ByteWriter raw, text;
    image.copyTo(buffer);
    image.writeRaw(raw);
    image.writeText(text);
    // The second image appends to the same text, which works because each number, even the last,
    // is followed by a space.
    imageOf<BGR<uint16>>(1, 1, {65535, 0, 10}).writeText(text);
    EXPECT_EQ(textOf(buffer), "\1\2\3\4\5\6");
    EXPECT_EQ(textOf(raw.bytes()), "\1\2\3\4\5\6");
    EXPECT_EQ(textOf(text.bytes()), "1 2 3 4 5 6 65535 0 10 ");
    EXPECT_THROW(image.copyTo(std::span(buffer).first(5)), ImageError);
}

TEST(ImageInput, ReadsRawBytesAfterAHeaderLowByteFirst) {
    auto image = imageOf<Gray<uint16>>(1, 2, {1, 2}, paddedBottomUp);
    // Shares the pixels before the read, which must replace those of image alone.
    const auto sharer = image;
    ByteReader reader("P5\r\n\n\x12\x34\x56\x78rest");
    EXPECT_EQ(reader.readLine(), "P5");
    EXPECT_EQ(reader.readLine(), "");
    // Takes exactly four bytes for two 16-bit pixels: 12 34 becomes 0x3412. The reader is left at
    // "rest".
    image.readRaw(reader);
    EXPECT_EQ(valuesOf(image), (Values{0x3412, 0x7856}));
    EXPECT_EQ(valuesOf(sharer), (Values{1, 2}));
    EXPECT_EQ(reader.readLine(), "rest");
    EXPECT_THROW(reader.readLine(), EndOfFile);
}

TEST(ImageInput, RefusesTooFewBytesAndKeepsItsPixels) {
    auto image = imageOf<Gray<uint16>>(1, 2, {1, 2});
    ByteReader reader("abc");
    EXPECT_THROW(image.readRaw(reader), EndOfFile);
    // The failed readRaw consumed nothing, so all three bytes can still be read here; they are one
    // too few for two 16-bit pixels.
    EXPECT_THROW(image.copyFrom(reader.read(3)), ImageError);
    EXPECT_EQ(valuesOf(image), (Values{1, 2}));
}

TEST(ImageInput, ReadsTextAcrossAnyWhiteSpace) {
    // A comma separates numbers too, and large numbers wrap: 268 - 256 is 12, and 4294967330 is
    // 2^32 + 34, which leaves 34.
    for (const char* text : {"12 34 ", "  12\n34\n", "12 \n34", "12\r\n\t34\r\n", "12,34", "268 4294967330"})
        EXPECT_EQ(fromText<Gray<uint8>>(2, text), (Values{12, 34})) << text;
    EXPECT_EQ(fromText<Gray<uint16>>(2, "300 65537"), (Values{300, 1}));
    EXPECT_EQ(fromText<ARGB<uint8>>(1, "1 2 3 4"), (Values{1, 2, 3, 4}));
    for (const char* text : {"", "12", "12 \r\n"})
        EXPECT_THROW(fromText<Gray<uint8>>(2, text), EndOfFile) << text;
}

} // namespace
} // namespace test
