/*
 * A press changes zoom and scroll position in the document at once, then starts an animation that
 * only draws a rectangle over the result. Places in the image are worked out from imageRect()
 * before setZoom(), because they refer to the image at its old zoom.
 */
#include "viewer/views/CZoomView.h"

#include "viewer/res/Cursors.h"
#include "viewer/res/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace viewer {
namespace {

constexpr int zoomStep = 2;
constexpr int rubberBandMilliseconds = 400;

} // namespace

CZoomView::CZoomView(CImageDoc& document) : CImageView(document) {
    viewport()->setCursor(cursors::zoom());
    rubberBand_.setDuration(rubberBandMilliseconds);
    rubberBand_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&rubberBand_, &QVariantAnimation::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // drawTool() draws nothing once the animation has stopped, so this last repaint removes the
    // rectangle.
    connect(&rubberBand_, &QVariantAnimation::finished, viewport(), qOverload<>(&QWidget::update));
}

void CZoomView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
        finishZoomIn(zoomBoxAround(event->pos()));
    else if (event->button() == Qt::RightButton)
        zoomOutAt(event->pos());
    CImageView::mousePressEvent(event);
}

QRect CZoomView::zoomBoxAround(QPoint point) const {
    const QPoint halfBox(viewport()->width() / zoomStep / 2, viewport()->height() / zoomStep / 2);
    return {point - halfBox, QSize(2 * halfBox.x(), 2 * halfBox.y())};
}

void CZoomView::finishZoomIn(const QRect& zoomBox) {
    // With a viewport 800 wide, a click at 500 and the image's left at -100, the box starts at
    // 300, which is 400 into the image and 800 after doubling.
    const QPoint position = (zoomBox.topLeft() - imageRect().topLeft()) * zoomStep;
    document().setZoom(document().zoom() * zoomStep, true);
    document().setScrollPosition(position, true);
    animateRubberBand(zoomBox, viewport()->rect());
}

void CZoomView::zoomOutAt(QPoint point) {
    const double before = document().zoom();
    const QPoint clicked = point - imageRect().topLeft();
    // The new zoom is read back below, so the position fits whatever zoom the document took.
    document().setZoom(before / zoomStep, true);
    // As far as the image can scroll, the clicked place stays under the cursor.
    document().setScrollPosition(clicked * (document().zoom() / before) - point, true);
    animateRubberBand(viewport()->rect(), zoomBoxAround(point));
}

void CZoomView::animateRubberBand(const QRect& from, const QRect& to) {
    // start() does nothing on a running animation, so a quick second click needs the stop.
    rubberBand_.stop();
    rubberBand_.setStartValue(from);
    rubberBand_.setEndValue(to);
    rubberBand_.start();
}

void CZoomView::drawTool(QPainter& painter) const {
    if (rubberBand_.state() == QAbstractAnimation::Running) {
        painter.setPen(colour::accent);
        painter.drawRect(rubberBand_.currentValue().toRect());
    }
}

} // namespace viewer
