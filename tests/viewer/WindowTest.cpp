/*
 * Checks the tables that turn stored pixel values into shades from 0 to 255. A window of level and
 * width builds such a table for a given pixel coding, and the tests look up single entries near
 * the limits, where rounding, sign and unused bits matter.
 */
#include "viewer/documents/Window.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// Only negative values are read as signed, since 40000 or 65535 would not fit into 16 signed bits.
int shadeOf(Window window, int value) {
    return window.table({.isSigned = value < 0}, false)[value];
}

// At level 40 and width 400, -160 is still black, 240 is one short of white and 241 is white. A
// width of 1 is a threshold: 100 is black, 101 white.
TEST(Window, SpreadsItsRangeFromBlackToWhite) {
    const struct {
        Window window;
        int value;
        int shade;
    } cases[] = {
        {{127, 255}, -1, 0},    {{127, 255}, 1, 0},           {{127, 255}, 2, 1},
        {{127, 255}, 254, 253}, {{127, 255}, 255, 255},       {{40, 400}, -160, 0},
        {{40, 400}, 0, 101},    {{40, 400}, 240, 254},        {{40, 400}, 241, 255},
        {{100, 1}, 100, 0},     {{100, 1}, 101, 255},         {{32767, 65535}, 40000, 155},
        {{65000, 4000}, 0, 0},  {{-32000, 4000}, 32767, 255},
    };
    for (const auto& [window, value, shade] : cases)
        EXPECT_EQ(shadeOf(window, value), shade) << window.level << '/' << window.width << " at " << value;
}

TEST(Window, TableReadsOnlyTheStoredBitsAndTheirSign) {
    const Window threshold{0, 1};
    const WindowTable signed12 = threshold.table({.bitsStored = 12, .lowBit = 0, .isSigned = true}, false);
    EXPECT_EQ(signed12[0x07FF], 255);
    EXPECT_EQ(signed12[0x0800], 0);
    // The upper four bits are not part of the value, so this is 1 and lies above the threshold.
    EXPECT_EQ(signed12[0xF001], 255);

    const WindowTable invertedHigh12 =
        threshold.table({.bitsStored = 12, .lowBit = 4, .isSigned = false}, true);
    // The low four bits are skipped, so this is 0, black, and shown as white by the inversion.
    EXPECT_EQ(invertedHigh12[0x000F], 255);
    EXPECT_EQ(invertedHigh12[0xFFFF], 0);
}

TEST(Window, SpansFromTheSmallestValueToTheLargest) {
    for (const auto& [smallest, largest] :
         {std::pair(-2000, 1001), {0, 65535}, {-32768, -100}, {0, 1}, {-1, 1}}) {
        const Window window = Window::spanning(smallest, largest);
        EXPECT_EQ(shadeOf(window, smallest), 0);
        EXPECT_EQ(shadeOf(window, largest), 255);
    }
    EXPECT_EQ(shadeOf(Window::spanning(0, 2), 1), 127);
    // A single value gives a width of 1, not 0.
    EXPECT_EQ(Window::spanning(7, 7), (Window{7, 1}));
}

} // namespace
} // namespace viewer
