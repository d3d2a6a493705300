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
    setMagnifier({.boxSize = {image.width() / 3, image.height() / 3}});
}

void CMagnifyView::setMagnifier(const Magnifier& magnifier) {
    magnifierBoxSize_ = magnifier.boxSize;
    magnifierScale_ = magnifier.scale;
}

QPoint CMagnifyView::snap(QPoint position) const {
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
    const bool magnifying = event->buttons() == Qt::LeftButton;
    const bool resizing = event->buttons() == Qt::RightButton;
    if (!magnifying && !resizing)
        return;
    heldButton_ = event->button();
    centre_ = point_ = magnifying ? snap(event->pos()) : event->pos() - imageOffset();
    viewport()->setCursor(magnifying ? Qt::BlankCursor : Qt::SizeAllCursor);
    viewport()->update(box());
}

void CMagnifyView::mouseMoveEvent(QMouseEvent* event) {
    if (heldButton_ == Qt::NoButton)
        return;
    viewport()->update(box());
    const QPoint point = snap(event->pos());
    if (heldButton_ == Qt::LeftButton) {
        const QSize limit = viewport()->size().boundedTo(document().zoomedSize());
        centre_ = {std::clamp(point.x(), 0, limit.width()), std::clamp(point.y(), 0, limit.height())};
    } else {
        setMagnifier(Magnifier{magnifierBoxSize_, magnifierScale_}.resized(point - point_));
        point_ = point;
    }
    viewport()->update(box());
}

void CMagnifyView::mouseReleaseEvent(QMouseEvent* event) {
    if (heldButton_ == Qt::NoButton || event->buttons().testAnyFlags(Qt::LeftButton | Qt::RightButton))
        return;
    heldButton_ = Qt::NoButton;
    viewport()->setCursor(cursors::magnifier());
    viewport()->update(box());
    QApplication::beep();
}

void CMagnifyView::drawTool(QPainter& painter) const {
    if (heldButton_ == Qt::NoButton)
        return;
    const QRectF image = imageRect();
    const QPointF fixedPoint = imageOffset() + centre_;
    const QRectF enlarged(fixedPoint + (image.topLeft() - fixedPoint) / magnifierScale_,
                          image.size() / magnifierScale_);
    painter.save();
    painter.setClipRect(box() & imageRect());
    painter.fillRect(box(), Qt::black);
    drawImage(painter, enlarged);
    painter.setPen(colour::overlay);
    painter.drawRect(box().adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace viewer
