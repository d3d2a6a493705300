/*
 * Tests how an opened picture appears in its view and how mouse actions change it. Most tests open
 * a synthetic picture through the frame, send mouse events to the viewport and then measure the
 * painted screen by colour: gray levels for the picture, a strong blue for the overlay, cyan for
 * the magnifier's box and yellow for the selection marker. Expected positions rest on a viewport
 * 1600 pixels wide. MagnifyingBox builds on the ImageView fixture with a picture and a tool
 * already in place, while the magnifier's limits are tested without a window.
 */
#include "tests/viewer/support/Workbench.h"
#include "viewer/views/CSimpleImageView.h"
#include "viewer/views/Magnifier.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace viewer {
namespace {

using test::looksLike;

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb cyan = qRgb(0, 255, 255);

/// A gray picture with a white square of 8 x 8 around a point.
QImage spotAt(QPoint spot, QSize size) {
    // For a spot at 300 the square covers 296 to 303, so the spot is the first pixel past the
    // middle.
    const QRect square(spot - QPoint(4, 4), QSize(8, 8));
    return test::grayPicture(size, [&](int x, int y) { return square.contains(x, y) ? 255 : 60; });
}

/// The smallest rectangle around the pixels that pass the test.
QRect extentOf(const QImage& picture, const std::function<bool(QRgb)>& passes) {
    // A null rectangle united with another gives the other, so the first hit starts the extent.
    // Without a hit it stays null, and isEmpty() is true.
    QRect extent;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (passes(picture.pixel(x, y)))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

class ImageView : public test::Workbench {
protected:
    // 157 lies halfway between the gray 60 and the white 255, so a blurred edge pixel counts once
    // it is nearer to white. Equal red and blue keep the coloured overlay out.
    QRect spotOnScreen() const {
        return extentOf(onScreen(),
                        [](QRgb pixel) { return qRed(pixel) > 157 && qRed(pixel) == qBlue(pixel); });
    }

    // Grays have equal red and blue, so the picture never counts, however bright it is. The cyan
    // of the magnifier's box would count.
    QRect overlayOnScreen() const {
        return extentOf(onScreen(), [](QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 100; });
    }

    bool showsMarker(int series) const { return onScreen(series).pixel(14, 6) == qRgb(255, 255, 0); }

    // Without a position QTest clicks the centre of the widget.
    void click(int series, Qt::KeyboardModifiers keys = {}) const {
        QTest::mouseClick(&viewport(series), Qt::LeftButton, keys);
    }
};

TEST_F(ImageView, CentresTheFittedImageOnBlack) {
    open(test::grayPicture({256, 256}, [](int, int) { return 255; }));
    // The fit leaves 4 pixels free above and below. The picture is square, so what remains of the
    // 1600 columns is split evenly between left and right.
    const int side = viewport().height() - 8;
    const QRect expected((1600 - side) / 2, 4, side, side);

    EXPECT_EQ(extentOf(onScreen(), [](QRgb pixel) { return pixel == white; }), expected);
    EXPECT_EQ(onScreen().pixel(expected.right() + 1, 400), black);
    EXPECT_EQ(view().overlayLines().size(), 4);
}

TEST_F(ImageView, WritesEachLineOfTheOverlayClearOfTheOneBefore) {
    // Marks above capitals and tails below the line, in Latin letters and in Chinese.
    ImageDetails details;
    details.filePathText = "/tmp/gjpqy";
    details.patientsNameText = "Öztürk, İnci";
    details.patientIDText = "ÅÇ 王, 玘明";
    details.studyIDText = "Ügy";
    open(test::grayPicture({64, 64}, [](int, int) { return 0; })).setDetails(details);
    const TextLines overlay = view().overlayText();
    ASSERT_EQ(overlay.size(), 4);

    QRect above;
    for (int line = 0; line < overlay.size(); ++line) {
        // Each line is painted alone on a fresh picture, since the ink of two lines on one picture
        // could not be told apart.
        QImage alone(400, 100, QImage::Format_RGB32);
        alone.fill(Qt::black);
        QPainter painter(&alone);
        painter.setPen(Qt::white);
        overlay.drawLine(painter, line);
        painter.end();

        const QRect ink = extentOf(alone, [](QRgb pixel) { return qGreen(pixel) > 100; });
        if (line > 0) {
            EXPECT_GT(ink.top(), above.bottom()) << view().overlayLines()[line].toStdString();
        }
        above = ink;
    }
    // That is where it is repainted.
    EXPECT_LT(overlayOnScreen().bottom(), overlay.bottom());
}

TEST_F(ImageView, RightDragChangesTheWindowAndTheWidthStopsAtOne) {
    open(test::grayPicture({256, 4}, [](int x, int) { return x; }));

    test::drag(viewport(), Qt::RightButton, {300, 300}, {310, 295});
    EXPECT_EQ(document().window(), (Window{117, 260}));

    // This drag goes straight down, so 117 stays as it is while the width falls from 260 and stops
    // at 1. A window that narrow leaves two tones: values up to 117 are black and those above are
    // white.
    test::drag(viewport(), Qt::RightButton, {300, 100}, {300, 700});
    EXPECT_EQ(document().window(), (Window{117, 1}));
    EXPECT_TRUE(looksLike(imageOnScreen(),
                          test::grayPicture({256, 4}, [](int x, int) { return x > 117 ? 255 : 0; })));
}

TEST_F(ImageView, ClickSelectsAloneAndShiftClickTogglesOnce) {
    usePanes(2, 1);
    open(test::slope({200, 200}), 0);
    open(test::slope({200, 200}), 1);
    const auto markers = [&] { return std::pair(showsMarker(0), showsMarker(1)); };
    // The series opened last is the one selected.
    EXPECT_EQ(markers(), std::pair(false, true));

    click(0);
    EXPECT_EQ(markers(), std::pair(true, false));
    click(1, Qt::ShiftModifier);
    EXPECT_EQ(markers(), std::pair(true, true));

    press("Zoom");
    const double zoom = document(1).zoom();
    // A Shift click only toggles the selection, even with the Zoom tool on. If press and release
    // both toggled, the marker of series 1 would come back.
    click(1, Qt::ShiftModifier);
    EXPECT_EQ(markers(), std::pair(true, false));
    EXPECT_EQ(document(1).zoom(), zoom);

    // The click that deselected series 1 still counts as the last one.
    EXPECT_EQ(lastClickedDocument(), &document(1));
    press("Close");
    EXPECT_EQ(lastClickedDocument(), nullptr);
}

TEST_F(ImageView, ZoomInCentresTheClickedPlaceAndZoomOutLeavesItUnderTheCursor) {
    press("Zoom");
    open(spotAt({1500, 1100}, {2400, 1800})).setZoom(0.5, true);
    const QPoint middle = viewport().rect().center();

    // Each click doubles the zoom, from 0.5 to 1, 2 and 4, so the square of 8 pixels grows to 8,
    // 16 and 32. The spot lies far enough inside the picture to be centred: at zoom 1 it needs a
    // scroll of 1500 - 800 = 700, and 2400 - 1600 = 800 is possible.
    for (double zoom : {1, 2, 4}) {
        QTest::mouseClick(&viewport(), Qt::LeftButton, {}, spotOnScreen().center());
        EXPECT_EQ(document().zoom(), zoom);
        EXPECT_NEAR(spotOnScreen().width(), 8 * zoom, 1);
        EXPECT_LE((spotOnScreen().center() - middle).manhattanLength(), 16);
    }

    // This moves the spot 500 pixels right of the middle. Were it still centred, zooming out
    // around the cursor would look the same as zooming out around the middle.
    view().horizontalScrollBar()->setValue(view().horizontalScrollBar()->value() - 500);
    const QPoint place = spotOnScreen().center();
    QTest::mouseClick(&viewport(), Qt::RightButton, {}, place);
    EXPECT_EQ(document().zoom(), 2);
    EXPECT_LE((spotOnScreen().center() - place).manhattanLength(), 2);
}

TEST_F(ImageView, PanMovesTheImageOnlyAlongAnAxisThatScrollsAndEveryToolFollows) {
    open(spotAt({300, 600}, {1000, 2000})).setZoom(1, true);
    press("Pan");
    EXPECT_TRUE(view().verticalScrollBar()->isVisible());
    EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
    const QRect spot = spotOnScreen();
    const QRect overlay = overlayOnScreen();
    // An overlay that was missing from the start would let the later checks pass for nothing.
    ASSERT_FALSE(overlay.isEmpty());

    QTest::mousePress(&viewport(), Qt::LeftButton, {}, {500, 300});
    test::moveMouse(viewport(), Qt::LeftButton, {520, 700}); // beyond the end, which must not be remembered
    // The picture starts at its top, so the move down to 700 cannot scroll it. From there the
    // mouse goes up by 100, which scrolls by 100. Measured from the press at 300 it would still be
    // 300 too low, and nothing would move. The 70 pixels to the left have no effect, as the 1000
    // columns fit.
    test::moveMouse(viewport(), Qt::LeftButton, {450, 600});
    EXPECT_EQ(spotOnScreen(), spot.translated(0, -100));
    EXPECT_TRUE(overlayOnScreen().isEmpty());
    QTest::mouseRelease(&viewport(), Qt::LeftButton, {}, {450, 600});

    view().verticalScrollBar()->setValue(130);
    press("Select");
    EXPECT_EQ(spotOnScreen(), spot.translated(0, -130));
    // The overlay belongs to the viewport, so it is back in its old place although the picture has
    // scrolled by 130.
    EXPECT_EQ(overlayOnScreen().topLeft(), overlay.topLeft());
    EXPECT_TRUE(test::button(frame, "Select").isChecked());
    EXPECT_FALSE(test::button(frame, "Pan").isChecked());
}

class MagnifyingBox : public ImageView {
protected:
    // The spot is worked out last because imageRect() depends on the zoom. At zoom 1 one image
    // pixel is one screen pixel, so image coordinates can be added to its corner.
    MagnifyingBox() {
        open(spotAt({200, 300}, {600, 600})).setZoom(1, true);
        press("Magnify");
        view().OnInitialUpdate();
        spot = view().imageRect().topLeft() + QPoint(200, 300);
    }

    // Searches only the part of the screen that the image covers, so that cyan beside it does not
    // count, and moves the result back to viewport coordinates.
    QRect boxOnScreen() const {
        const QRect image = view().imageRect();
        return extentOf(onScreen().copy(image), [](QRgb pixel) { return pixel == cyan; })
            .translated(image.topLeft());
    }

    QPoint spot;
};

TEST_F(MagnifyingBox, FollowsTheLeftButtonWithinTheImageAndLeavesNoTrace) {
    const QImage before = onScreen();
    QTest::mousePress(&viewport(), Qt::LeftButton, {}, spot);
    EXPECT_EQ(boxOnScreen(), QRect(spot - QPoint(100, 100), QSize(200, 200)));
    // The box covers the original spot, so only the enlarged one is found: 8 pixels at twice the
    // size make 16.
    EXPECT_EQ(spotOnScreen(), QRect(spot - QPoint(8, 8), QSize(16, 16)));

    test::moveMouse(viewport(), Qt::LeftButton, {1590, spot.y()});
    // The cursor is far to the right of the image, but the middle of the box stops at the image's
    // edge. Only its left half, 100 columns, lies within the image.
    EXPECT_EQ(boxOnScreen(), QRect(view().imageRect().right() - 99, spot.y() - 100, 100, 200));

    QTest::mouseRelease(&viewport(), Qt::LeftButton, {}, spot);
    EXPECT_TRUE(looksLike(onScreen(), before));
}

TEST_F(MagnifyingBox, KeepsItsWholeFrameOnAScaledScreen) {
    // At 1.25 four points make exactly five dots, so the position of the box relative to the dots
    // repeats after a shift of 4.
    constexpr double scaling = 1.25;
    QImage screen(viewport().size() * scaling, QImage::Format_RGB32);
    screen.setDevicePixelRatio(scaling);
    QTest::mousePress(&viewport(), Qt::LeftButton, {}, spot);

    // These are all the ways in which the box can lie on the screen's dots.
    for (int shift = 0; shift < 4; ++shift) {
        test::moveMouse(viewport(), Qt::LeftButton, spot + QPoint(shift, shift));
        viewport().render(&screen);
        const QImage image =
            screen.copy({view().imageRect().topLeft() * scaling, view().imageRect().size() * scaling});
        const QRect box = extentOf(image, [](QRgb pixel) { return pixel == cyan; });
        const auto [x, y] = std::pair(box.center().x(), box.center().y());
        // The middle of each side is tested, because the extent alone would miss a lost line.
        // Without the top line, the ends of the two upright lines would still give a top, but its
        // middle would not be cyan.
        for (const QPoint edge : {QPoint(x, box.top()), {x, box.bottom()}, {box.left(), y}, {box.right(), y}})
            EXPECT_EQ(image.pixel(edge), cyan) << shift << ' ' << testing::PrintToString(edge);
    }
    QTest::mouseRelease(&viewport(), Qt::LeftButton, {}, spot);
}

TEST_F(MagnifyingBox, RightDragResizesItAndLeavesTheWindowAlone) {
    QTest::mousePress(&viewport(), Qt::RightButton, {}, spot);
    test::moveMouse(viewport(), Qt::RightButton, spot + QPoint(3, 0));
    EXPECT_EQ(boxOnScreen(), QRect(spot - QPoint(110, 110), QSize(220, 220)));
    // The moves keep the same x, since a sideways part would resize the box instead of changing
    // the scale. They take the scale from 2 to 5, and 8 * 5 = 40.
    for (int step = 1; step <= 20; ++step)
        test::moveMouse(viewport(), Qt::RightButton, spot + QPoint(3, -3 * step));
    EXPECT_EQ(spotOnScreen().size(), QSize(40, 40));
    QTest::mouseRelease(&viewport(), Qt::RightButton, {}, spot);
    EXPECT_EQ(document().window(), Window());
}

TEST(Magnifier, StaysWithinItsLimits) {
    const Magnifier large{{480, 700}, 0.95};
    // A move of 2 pixels is too short to count, so even a height beyond the limit of 500 is left
    // alone.
    EXPECT_EQ(large.resized({2, -2}).boxSize, QSize(480, 700));
    // A step changes both sides by a tenth, within 50 to 500: 480 would become 528 and is cut to
    // 500. The sideways part takes precedence, so the 9 pixels down do not touch the scale.
    EXPECT_EQ(large.resized({3, 9}).boxSize, QSize(500, 500));
    EXPECT_EQ(large.resized({3, 9}).scale, 0.95);
    EXPECT_EQ(large.resized({0, 3}).scale, 1);
    // 52 would shrink to 46.8 and is held at 50, while 100 becomes 90.
    EXPECT_EQ((Magnifier{{52, 100}}.resized({-3, 0}).boxSize), QSize(50, 90));
}

TEST_F(ImageView, ThePlainViewIsUnscaledAndOutlivesItsDocument) {
    const QImage picture = test::slope({60, 300});
    CSimpleImageView plain(open(picture));
    // The 60 columns are centred in 101, which puts their left edge at 20. The picture is higher
    // than the widget, so it starts at the top and its last 100 rows are cut off.
    plain.resize(101, 200);
    EXPECT_TRUE(looksLike(plain.grab({20, 0, 60, 200}).toImage(), picture.copy(0, 0, 60, 200)));

    press("Close");
    // This point lay within the picture. The document is closed by now, so the view has to paint
    // without it.
    EXPECT_EQ(plain.grab().toImage().pixel(50, 100), black);
}

} // namespace
} // namespace viewer
