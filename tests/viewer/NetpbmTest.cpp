/*
 * Tests reading Netpbm maps, in gray and colour, with samples of one and two bytes, as binary and
 * as text. Content is written to a file and opened through the frame, or directly with CPGMDoc
 * where single values or the exception matter.
 */
#include "tests/viewer/support/Workbench.h"
#include "viewer/documents/CPGMDoc.h"

#include <gmock/gmock.h>

namespace viewer {
namespace {

using namespace std::string_literals;
using test::looksLike;
using Netpbm = test::Workbench;

TEST_F(Netpbm, GrayAndColourMapsOfOddWidthReachTheScreenUnchanged) {
    // Qt pads each row to a multiple of four bytes, so at a width of 101 a copy that ignored the
    // padding would slant the picture.
    const QImage gray = test::slope({101, 77});
    QImage colour = gray.convertToFormat(QImage::Format_RGB32);
    colour.setPixel(100, 3, qRgb(200, 100, 50));

    open(gray);
    EXPECT_TRUE(looksLike(imageOnScreen(0), gray));
    open(colour);
    EXPECT_TRUE(looksLike(imageOnScreen(1), colour));
}

TEST_F(Netpbm, ReadsCommentsWideSamplesAndText) {
    const struct {
        std::string content;
        int firstValue;
        int firstShade;
    } cases[] = {
        {"# before\nP5\n# size\n2 1\n#\n255\n#\n", '#', '#'},
        {"P5\n2 1\n65535\n\x92\x34\0\0"s, 0x9234, 0x92},
        {"P2\r\n2 1\r\n1023\r\n1000 7", 1000, 3},
    };
    for (const auto& [content, firstValue, firstShade] : cases) {
        test::writeFile(folder / "map", content);
        CPGMDoc map;
        map.OnOpenDocument(folder / "map");
        EXPECT_EQ(map.shownImage().size(), QSize(2, 1));
        EXPECT_EQ(map.sourceValue({0, 0}), firstValue);
        EXPECT_EQ(qGray(map.shownImage().pixel(0, 0)), firstShade);
    }
}

TEST_F(Netpbm, AMapOfSixteenBitColourShowsItsHighBytes) {
    test::writeFile(folder / "map", "P6\n1 1\n65535\nabcdef");
    openFile(folder / "map");
    EXPECT_EQ(imageOnScreen().pixel(0, 0), qRgb('a', 'c', 'e'));
}

TEST_F(Netpbm, TheFirstDragOnAMapOfSixteenBitsStartsFromWhatIsShown) {
    test::writeFile(folder / "map", "P5\n3 1\n65535\n\x10\x10\x80\x80\xF0\xF0");
    openFile(folder / "map");
    const QImage before = imageOnScreen();
    // A window meant for 8-bit values would turn all three samples white, as the smallest is
    // 0x1010 = 4112.
    test::drag(viewport(), Qt::RightButton, {300, 300}, {301, 301});
    EXPECT_TRUE(looksLike(imageOnScreen(), before, 1));
}

TEST_F(Netpbm, SaysWhyAFileCannotBeOpened) {
    // The huge size must be refused for its missing data; its 12 * 10^18 bytes exceed a signed
    // 64-bit number.
    const std::pair<std::string, std::string> cases[] = {
        {"P5\n2 2\n255\nabc", "end of file"}, {"P6\n2000000000 2000000000\n255\nabc", "end of file"},
        {"P5\n2 2", "end of file"},           {"P5\n0 2\n255\n", "no size"},
        {"P5\n2 -2\n255\nabcd", "no size"},
    };
    for (const auto& [content, message] : cases) {
        test::writeFile(folder / "map", content);
        dialogs.expectMessage(message);
        openFile(folder / "map");
    }
    EXPECT_TRUE(frame.series().empty());

    // Text maps in colour are not read, and opening one directly throws.
    test::writeFile(folder / "map", "P3\n1 1\n255\n1 2 3\n");
    EXPECT_THROW(CPGMDoc().OnOpenDocument(folder / "map"), imaging::ImageError);
}

} // namespace
} // namespace viewer
