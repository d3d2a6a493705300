/*
 * Turns stroke drawings into mouse cursors. Each function gives cursorOf a picture, the corner
 * where it goes in the 32-pixel square, and the hot spot in the same coordinates.
 */
#include "viewer/res/Cursors.h"

#include "viewer/res/Drawing.h"
#include "viewer/res/Pictures.h"

#include <QGuiApplication>

namespace viewer::cursors {
namespace {

constexpr int cursorSize = 32;
constexpr double haloWidth = 3.4;

/// White on a black halo, so that it shows on any part of an image.
QCursor cursorOf(Drawing drawing, QPoint corner, QPoint hotSpot) {
    const double density = qGuiApp->devicePixelRatio();
    // The pixmap has physical pixels, 64 a side at a density of 2, while painting and the hot spot
    // stay in logical ones.
    QPixmap picture(QSize(cursorSize, cursorSize) * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);

    QPen halo = drawingPen(Qt::black);
    halo.setWidthF(haloWidth);
    QPainter painter(&picture);
    // The wide black pass comes first, so the white strokes lie on top of it.
    for (const QPen& pen : {halo, drawingPen(Qt::white)})
        paintDrawing(painter, QRect(corner, QSize(drawingSize, drawingSize)), drawing, pen);
    painter.end();
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace

QCursor openHand() {
    // The drawing is 21 wide and starts at 5, so its middle, 15.5, is close to the hot spot.
    return cursorOf(picture::openHand, {5, 5}, {16, 16});
}

QCursor closedHand() {
    return cursorOf(picture::closedHand, {5, 5}, {16, 16});
}

QCursor zoom() {
    // The lens is centred on 8.5, 8.5 in the drawing, so the hot spot lies in its middle.
    return cursorOf(picture::zoom, {0, 0}, {8, 8});
}

QCursor magnifier() {
    return cursorOf(picture::magnifier, {1, 0}, {9, 8});
}

} // namespace viewer::cursors
