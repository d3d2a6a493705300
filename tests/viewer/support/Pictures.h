#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace test {

/// An 8-bit gray picture whose pixel (x, y) is the low byte of what the function gives.
QImage grayPicture(QSize size, const std::function<int(int x, int y)>& shade);

/// A smooth gray picture that no mirror, flip or turn leaves as it is.
QImage slope(QSize size);

/// Whether the two have one size, and no channel of any pixel differs by more than the tolerance.
testing::AssertionResult looksLike(const QImage& actual, const QImage& expected, int tolerance = 0);

} // namespace test
