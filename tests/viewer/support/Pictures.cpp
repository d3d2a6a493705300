/*
 * Builds gray test pictures from a function of the coordinates, and compares two pictures pixel by
 * pixel, giving GoogleTest a message about the first mismatch in reading order.
 */
#include "tests/viewer/support/Pictures.h"

#include "tests/viewer/support/Widgets.h"

#include <algorithm>

namespace test {

QImage grayPicture(QSize size, const std::function<int(int, int)>& shade) {
    QImage picture(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.scanLine(y)[x] = uchar(shade(x, y));
    return picture;
}

QImage slope(QSize size) {
    // Each term stays below its factor, so the sum is at most 253 and never wraps. In a 4 x 4
    // picture, (3, 0) gets 127 but (0, 3) only 63, which tells across from down.
    return grayPicture(size,
                       [size](int x, int y) { return 170 * x / size.width() + 85 * y / size.height(); });
}

testing::AssertionResult looksLike(const QImage& actual, const QImage& expected, int tolerance) {
    // Two null pictures agree in size but still fail here, so a picture that could not be loaded
    // never passes. Equal sizes also keep the loops below inside both pictures.
    if (actual.size() != expected.size() || actual.isNull())
        return testing::AssertionFailure() << "the size is " << testing::PrintToString(actual.size())
                                           << ", not " << testing::PrintToString(expected.size());

    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb is = actual.pixel(x, y);
            const QRgb wanted = expected.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(is) - qRed(wanted)), std::abs(qGreen(is) - qGreen(wanted)),
                          std::abs(qBlue(is) - qBlue(wanted))});
            if (difference > tolerance)
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << QColor(is).name().toStdString()
                       << ", not " << QColor(wanted).name().toStdString();
        }
    }
    return testing::AssertionSuccess();
}

} // namespace test
