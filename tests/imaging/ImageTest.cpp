/*
 * Checks the images themselves: type description, row layout, creation, single pixels, turning and
 * the sharing of buffers. Copies and clones share one pixel buffer until an operation changes it,
 * so many tests keep a second image to see whether it is left alone. Small images with written-out
 * values show the direction of each operation, and a typed test then repeats the geometry for each
 * pixel type, several sizes and two layouts.
 */
#include "tests/imaging/Images.h"

#include <limits>
#include <string>
#include <tuple>

namespace test {
namespace {

TEST(Image, DescribesItsPixelType) {
    const auto describe = [](const CImage& image) {
        return std::tuple(image.typeId(), image.channels(), image.bitsPerChannel(), image.bytesPerPixel(),
                          std::string(image.colorModelName()));
    };
    // In these numbers the low byte goes with the channel type and the rest with the colour model:
    // 772 is 3 x 256 + 4 and 773 is 3 x 256 + 5, both Gray, while 4, 260 and 1028 are the other
    // models with uint8.
    EXPECT_EQ(describe(Image<Gray<uint8>>()), std::tuple(772, 1, 8, 1, "Gray"));
    EXPECT_EQ(describe(Image<Gray<uint16>>()), std::tuple(773, 1, 16, 2, "Gray"));
    EXPECT_EQ(describe(Image<RGB<uint8>>()), std::tuple(4, 3, 8, 3, "RGB"));
    EXPECT_EQ(describe(Image<BGR<uint8>>()), std::tuple(260, 3, 8, 3, "BGR"));
    EXPECT_EQ(describe(Image<ARGB<uint8>>()), std::tuple(1028, 4, 8, 4, "ARGB"));
    EXPECT_EQ(describe(Image<BGR<uint16>>()), std::tuple(261, 3, 16, 6, "BGR"));
}

TEST(Image, LaysOutRowsAsItsFlagsSay) {
    const Values values{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(bufferOf(imageOf<Gray<uint8>>(3, 2, values)), values);
    // Each row of three bytes gets a fourth to make its length even.
    EXPECT_EQ(bufferOf(imageOf<Gray<uint8>>(3, 2, values, StorageFlags::EvenRows)),
              (Values{1, 2, 3, 0, 4, 5, 6, 0}));
    EXPECT_EQ(bufferOf(imageOf<Gray<uint8>>(3, 2, values, paddedBottomUp)), (Values{4, 5, 6, 0, 1, 2, 3, 0}));
    // The last row comes first, and each value has its low byte first, so 0x304 begins the buffer
    // as 4, 3. Two bytes are already even and need no padding.
    EXPECT_EQ(bufferOf(imageOf<Gray<uint16>>(1, 2, {0x102, 0x304}, paddedBottomUp)), (Values{4, 3, 2, 1}));
    // Padding comes in whole pixels: a row of three bytes grows to six, not four.
    EXPECT_EQ(bufferOf(imageOf<RGB<uint8>>(1, 1, {1, 2, 3}, paddedBottomUp)), (Values{1, 2, 3, 0, 0, 0}));
}

TEST(Image, DescribesItsBufferToAPainter) {
    const DibHeader header = noise<Gray<uint8>>(7, 2, paddedBottomUp).dibHeader();
    EXPECT_EQ(std::tuple(header.width, header.height, header.bitCount, header.bottomUp),
              std::tuple(7, 2, 8, true));
    ASSERT_EQ(header.palette.size(), 256);
    // An 8-bit image is painted through a palette, in which entry n is the gray n. ARGB pixels
    // carry their own colours and need none.
    EXPECT_EQ(header.palette[200], (ARGB<uint8>{200, 200, 200, 0}));
    EXPECT_TRUE(noise<ARGB<uint8>>(7, 2).dibHeader().palette.empty());
}

TEST(Image, CreatesZerosAndRefusesImpossibleSizes) {
    auto image = noise<BGR<uint16>>(2, 2);
    const auto sharer = image;
    image.create(2, 2);
    // 2 x 2 pixels of three channels make 12 values. The sharer must keep its noise, so create may
    // not clear a shared buffer.
    EXPECT_EQ(valuesOf(image), Values(12, 0));
    EXPECT_EQ(valuesOf(sharer), valuesOf(noise<BGR<uint16>>(2, 2)));

    constexpr int largest = std::numeric_limits<int>::max();
    // 65535 x 65535 is 4,294,836,225 pixels, beyond the range of int, so the size has to be
    // checked before it is multiplied as one.
    for (const auto& [width, height] :
         {std::pair(-1, 1), {1, -1}, {-1, -1}, {65535, 65535}, {largest, largest}})
        EXPECT_THROW(image.create(width, height), ImageError) << width << " x " << height;
    // A refused size leaves the image as it was.
    EXPECT_EQ(image.width(), 2);
}

TEST(Image, SetsAPixelByColumnAndRowWithoutDetaching) {
    auto image = imageOf<ARGB<uint8>>(2, 1, Values(8, 9));
    const auto sharer = image.clone();
    // Unlike mirror or create, setPixel writes into the shared buffer, so the clone sees the
    // change. One number fills the colour channels and sets alpha to 0.
    image.setPixel(1, 0, 7);
    EXPECT_EQ(valuesOf(image), (Values{9, 9, 9, 9, 7, 7, 7, 0}));
    // The arguments are the other way round from setPixel: row 0, then column 1.
    EXPECT_EQ(sharer->getPixel(0, 1), 7);
    EXPECT_EQ(imageOf<BGR<uint8>>(1, 1, {10, 20, 30}).getPixel(0, 0), 10);
}

TEST(Image, TruncatesAndWrapsThePixelValue) {
    auto narrow = noise<Gray<uint8>>(1, 1);
    auto wide = noise<Gray<uint16>>(1, 1);
    // The fraction is cut off towards zero, then the low bits are kept: 40000 is 156 x 256 + 64,
    // so eight bits hold 64. C++ leaves converting 1e30 or NaN to an integer undefined, so the
    // expected 0 needs a check of its own.
    const std::tuple<float, int, int> cases[] = {{255.9f, 255, 255},
                                                 {256, 0, 256},
                                                 {-1, 255, 65535},
                                                 {-0.7f, 0, 0},
                                                 {40000, 64, 40000},
                                                 {1e30f, 0, 0},
                                                 {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
    for (const auto& [value, eightBits, sixteenBits] : cases) {
        narrow.setPixel(0, 0, value);
        wide.setPixel(0, 0, value);
        EXPECT_EQ(narrow.getPixel(0, 0), eightBits) << value;
        EXPECT_EQ(wide.getPixel(0, 0), sixteenBits) << value;
    }
}

TEST(Image, TurnsTheWayItsOperationsAreNamed) {
    const auto after = [](void (CImage::*operation)()) {
        auto image = imageOf<Gray<uint8>>(3, 2, {1, 2, 3, 4, 5, 6});
        (image.*operation)();
        return valuesOf(image);
    };
    EXPECT_EQ(after(&CImage::mirror), (Values{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(after(&CImage::flip), (Values{4, 5, 6, 1, 2, 3}));
    // The rows 1 2 3 and 4 5 6 become 4 1, 5 2 and 6 3, so width and height change places.
    EXPECT_EQ(after(&CImage::rotateClockwise), (Values{4, 1, 5, 2, 6, 3}));
    EXPECT_EQ(after(&CImage::rotateCounterClockwise), (Values{3, 6, 2, 5, 1, 4}));
}

template <class Pixel>
void checkGeometry(int width, int height, StorageFlags flags) {
    const auto source = noise<Pixel>(width, height, flags);
    // The four copies share the source's pixels, so each operation has to detach its own copy
    // before it moves anything.
    auto mirrored = source, flipped = source, clockwise = source, counter = source;
    mirrored.mirror();
    flipped.flip();
    clockwise.rotateClockwise();
    counter.rotateCounterClockwise();

    // The source must still equal fresh noise of its size, which also shows that the values do not
    // depend on the storage flags.
    ASSERT_EQ(valuesOf(source), valuesOf(noise<Pixel>(width, height)));
    ASSERT_EQ(std::tuple(clockwise.width(), clockwise.height(), clockwise.flags()),
              std::tuple(height, width, flags));
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const Pixel pixel = source.row(r)[c];
            // In a 3 x 2 image, the pixel at row 1, column 0 goes to row 0, column 0 clockwise and
            // to row 2, column 1 counterclockwise.
            ASSERT_TRUE(mirrored.row(r)[width - 1 - c] == pixel && flipped.row(height - 1 - r)[c] == pixel &&
                        clockwise.row(c)[height - 1 - r] == pixel && counter.row(width - 1 - c)[r] == pixel)
                << "row " << r << ", column " << c << " of " << width << " x " << height;
        }
}

// Typed tests need a class template as their fixture. This alias makes one of testing::Test, which
// has no parameter.
template <class Pixel>
using ImageOfEachType = testing::Test;
TYPED_TEST_SUITE(ImageOfEachType, PixelTypes);

TYPED_TEST(ImageOfEachType, MovesEveryPixelAndLeavesItsCopiesAlone) {
    // Covers images without pixels, a single column, a square, and larger sizes whose odd widths
    // need padding when pixels have an odd number of bytes.
    for (const auto& [width, height] :
         {std::pair(0, 0), {3, 0}, {1, 1}, {1, 5}, {64, 64}, {131, 77}, {45, 301}})
        for (const StorageFlags flags : {StorageFlags::None, paddedBottomUp})
            checkGeometry<TypeParam>(width, height, flags);
}

TEST(Image, CopiesPixelsOnlyOnTheFirstChangeToSharedOnes) {
    auto image = noise<Gray<uint8>>(4, 4);
    const std::byte* const buffer = image.pixels();
    const auto clone = image.clone();
    EXPECT_EQ(clone->pixels(), buffer);
    // The clone changes first and moves to a new buffer. That leaves image as the only owner, so
    // its own mirror can work in place and keep the old one.
    clone->mirror();
    EXPECT_NE(clone->pixels(), buffer);
    image.mirror();
    EXPECT_EQ(image.pixels(), buffer);
}

} // namespace
} // namespace test
