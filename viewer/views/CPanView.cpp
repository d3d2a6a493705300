/*
 * Each move scrolls the document by the distance since the previous one, and the overlay is hidden
 * from the left press to its release.
 */
#include "viewer/views/CPanView.h"

#include "viewer/res/Cursors.h"

#include <QMouseEvent>

namespace viewer {

CPanView::CPanView(CImageDoc& document) : CImageView(document) {
    viewport()->setCursor(cursors::openHand());
}

void CPanView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        viewport()->setCursor(cursors::closedHand());
        dragPoint_ = event->pos();
        hideOverlay();
    }
    CImageView::mousePressEvent(event);
}

void CPanView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        // Old minus new, since the scroll runs against the mouse: from 100 to 110 gives -10, and
        // the image moves 10 to the right.
        const QPoint distance = std::exchange(dragPoint_, event->pos()) - event->pos();
        document().setScrollPosition(scrollPosition() + distance, true);
    }
    CImageView::mouseMoveEvent(event);
}

void CPanView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        viewport()->setCursor(cursors::openHand());
        showOverlay();
    }
}

} // namespace viewer
