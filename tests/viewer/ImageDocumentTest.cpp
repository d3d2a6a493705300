/*
 * Opens generated pictures in the workbench and checks zoom limits, fitting and the picture
 * operations, then tests the conversion to several screen depths on its own. For the operations, a
 * copy of the screen undergoes the same change through QImage, and the two must look alike after
 * each step, with and without a window set.
 */
#include "imaging/Image.h"
#include "tests/viewer/support/Workbench.h"

#include <gmock/gmock.h>

namespace viewer {
namespace {

using test::looksLike;
using testing::AllOf;
using testing::Gt;
using testing::Lt;
using ImageDocument = test::Workbench;

QImage turned(const QImage& picture, int degrees) {
    return picture.transformed(QTransform().rotate(degrees));
}

TEST_F(ImageDocument, KeepsItsZoomWithinLimits) {
    CImageDoc& image = open(test::slope({512, 512}));
    // The limits 0.05 and 5 are themselves excluded, and a zoom outside the range is ignored, not
    // clipped: asking for 5 leaves 4.99.
    for (const auto& [asked, given] : {std::pair(4.99, 4.99), {5, 4.99}, {0.051, 0.051}, {0.05, 0.051}}) {
        image.setZoom(asked, true);
        EXPECT_EQ(image.zoom(), given);
    }
    image.fitToSize({400, 300}, true);
    // This is 300 / 512, the smaller of the two ratios, and exact in binary.
    EXPECT_EQ(image.zoom(), 0.5859375);
    // With an empty size the picture is fitted to the view instead.
    image.fitToSize({0, 0}, true);
    EXPECT_EQ(image.zoomedSize().height(), view().height());
}

TEST_F(ImageDocument, AFitBeyondTheLimitsTakesTheNearestZoomWithinThem) {
    CImageDoc& image = open(test::slope({64, 64}));
    EXPECT_THAT(image.zoom(), AllOf(Gt(4.999), Lt(5)));
    // 2 / 64 is 0.03125, below the range, so the zoom ends just above 0.05.
    image.fitToSize({2, 2}, true);
    EXPECT_THAT(image.zoom(), AllOf(Gt(0.05), Lt(0.051)));
}

TEST_F(ImageDocument, OperationsChangeWhatIsShownAndKeepTheWindow) {
    const std::pair<const char*, std::function<void(QImage&)>> operations[] = {
        {"Negative", [](QImage& picture) { picture.invertPixels(); }},
        {"Mirror", [](QImage& picture) { picture.mirror(true, false); }},
        {"Rotate Clockwise", [](QImage& picture) { picture = turned(picture, 90); }},
        {"Flip", [](QImage& picture) { picture.mirror(false, true); }},
        {"Negative", [](QImage& picture) { picture.invertPixels(); }},
        {"Rotate Anticlockwise", [](QImage& picture) { picture = turned(picture, -90); }},
    };
    // The sides are unequal, so that a missing quarter turn changes the size too.
    CImageDoc& image = open(test::slope({90, 61}));
    for (bool windowed : {false, true}) {
        if (windowed)
            image.setWindowLevel(100, 60);
        // Taken anew after the window changes, with the operations of the first round still in
        // force.
        QImage expected = imageOnScreen();
        for (const auto& [name, operation] : operations) {
            press(name);
            operation(expected);
            EXPECT_TRUE(looksLike(imageOnScreen(), expected)) << name << (windowed ? ", windowed" : "");
        }
    }
}

TEST(DisplayImage, IsTheSameOpaquePictureAtEveryScreenDepth) {
    imaging::Image<imaging::Gray<imaging::uint8>> source;
    source.create(3, 2);
    source.setPixel(2, 1, 200);
    // Inverted, 200 becomes 55 and the untouched zeros become 255.
    const QImage expected =
        test::grayPicture({3, 2}, [](int x, int y) { return x == 2 && y == 1 ? 55 : 255; });

    for (int bitsPerPixel : {8, 24, 32}) {
        DisplayImage display(bitsPerPixel);
        display.buildDisplayImageLowByte(source, true);
        EXPECT_EQ(display.picture().depth(), bitsPerPixel);
        EXPECT_TRUE(looksLike(display.picture(), expected));
    }
    DisplayImage display(32);
    display.buildDisplayImageLowByte(source, false);
    // The fourth byte of a 32-bit pixel, alpha on a little-endian machine, has to be opaque.
    EXPECT_EQ(display.picture().constBits()[3], 0xFF);
}

} // namespace
} // namespace viewer
