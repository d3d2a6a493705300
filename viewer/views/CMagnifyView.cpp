/*
 * A press starts a gesture and sets the centre of the box, mouse moves shift or resize the box,
 * and the gesture ends once both buttons are up. The handlers change this state and ask for
 * repaints of box(), and drawTool() paints the magnifier while a gesture runs. Points are kept
 * relative to imageOffset(), so box() adds it back.
 */
#include "viewer/views/CMagnifyView.h"

#include "viewer/res/Cursors.h"
#include "viewer/res/Theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace viewer {

CMagnifyView::CMagnifyView(CImageDoc& document) : CImageView(document) {
    viewport()->setCursor(cursors::magnifier());
}

void CMagnifyView::OnInitialUpdate() {
    CImageView::OnInitialUpdate();
    const QSize image = document().zoomedSize();
    // The new size applies to the other views too, while the scale returns to its default of 0.5
    // in this one.
    setMagnifier({.boxSize = {image.width() / 3, image.height() / 3}});
}

void CMagnifyView::setMagnifier(const Magnifier& magnifier) {
    magnifierBoxSize_ = magnifier.boxSize;
    magnifierScale_ = magnifier.scale;
}

QPoint CMagnifyView::snap(QPoint position) const {
    // Truncates to whole image pixels and scales back: at zoom 4, a 7 falls in pixel 1 and returns
    // as 4.
    const double inverseZoom = 1 / document().zoom();
    const auto snapped = [&](int value) { return int(int(value * inverseZoom) / inverseZoom); };
    position -= imageOffset();
    return {snapped(position.x()), snapped(position.y())};
}

QRect CMagnifyView::box() const {
    const QPoint half(magnifierBoxSize_.width() / 2, magnifierBoxSize_.height() / 2);
    return {imageOffset() + centre_ - half, magnifierBoxSize_};
}

void CMagnifyView::mousePressEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::LeftButton)
        beginMagnify(Gesture::Moving, snap(event->pos()));
    else if (event->buttons() == Qt::RightButton)
        beginMagnify(Gesture::Resizing, event->pos() - imageOffset());
}

void CMagnifyView::mouseMoveEvent(QMouseEvent* event) {
    if (gesture_ == Gesture::None)
        return;
    // The area of the old box needs a repaint too, or its remains would stay on screen.
    viewport()->update(box());
    if (gesture_ == Gesture::Moving)
        moveMagnifier(snap(event->pos()));
    else
        resizeMagnifier(snap(event->pos()));
    viewport()->update(box());
}

void CMagnifyView::mouseReleaseEvent(QMouseEvent* event) {
    if (gesture_ != Gesture::None && !event->buttons().testAnyFlags(Qt::LeftButton | Qt::RightButton))
        endMagnify();
}

void CMagnifyView::beginMagnify(Gesture gesture, QPoint point) {
    gesture_ = gesture;
    centre_ = point_ = point;
    viewport()->setCursor(gesture == Gesture::Moving ? Qt::BlankCursor : Qt::SizeAllCursor);
    viewport()->update(box());
}

void CMagnifyView::moveMagnifier(QPoint point) {
    const QSize limit = viewport()->size().boundedTo(document().zoomedSize());
    centre_ = {std::clamp(point.x(), 0, limit.width()), std::clamp(point.y(), 0, limit.height())};
}

void CMagnifyView::resizeMagnifier(QPoint point) {
    // The move is measured from the previous event, not from the press, so each event gives at
    // most one step.
    setMagnifier(Magnifier{magnifierBoxSize_, magnifierScale_}.resized(point - point_));
    point_ = point;
}

void CMagnifyView::endMagnify() {
    gesture_ = Gesture::None;
    viewport()->setCursor(cursors::magnifier());
    viewport()->update(box());
    QApplication::beep();
}

void CMagnifyView::drawTool(QPainter& painter) const {
    if (gesture_ != Gesture::None)
        drawMagnifier(painter);
}

void CMagnifyView::drawMagnifier(QPainter& painter) const {
    const QRectF image = imageRect();
    // Scaling about the centre keeps that place fixed: with scale 0.5, centre 300 and image left
    // 100, the enlarged image starts at -100 and is twice as wide.
    const QPointF fixedPoint = imageOffset() + centre_;
    const QRectF enlarged(fixedPoint + (image.topLeft() - fixedPoint) / magnifierScale_,
                          image.size() / magnifierScale_);
    painter.save();
    // The frame is what the inside leaves of the box. On a scaled screen, a line could miss the clip.
    painter.fillRect(box() & imageRect(), colour::overlay);
    painter.setClipRect(box().adjusted(1, 1, -1, -1) & imageRect());
    // Black shows where the enlarged image does not reach, as after a press beside the image.
    painter.fillRect(box(), Qt::black);
    drawImage(painter, enlarged);
    painter.restore();
}

} // namespace viewer
