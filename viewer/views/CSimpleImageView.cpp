/*
 * Paints the shown image again when the document reports an update or closes, and plain black once
 * the pointer to it is null.
 */
#include "viewer/views/CSimpleImageView.h"

#include "viewer/views/ViewGeometry.h"

#include <QPainter>

namespace viewer {

CSimpleImageView::CSimpleImageView(CImageDoc& document, QWidget* parent)
    : QWidget(parent), ownDocument_(&document) {
    // Qt then erases nothing before a paint, so paintEvent() has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &CImageDoc::updated, this, qOverload<>(&QWidget::update));
    connect(&document, &CImageDoc::closing, this, qOverload<>(&QWidget::update));
}

QPoint CSimpleImageView::imageOffset() const {
    return ownDocument_ ? centredCorner(ownDocument_->shownImage().size(), size()) : QPoint();
}

void CSimpleImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (ownDocument_)
        painter.drawImage(imageOffset(), ownDocument_->shownImage());
}

} // namespace viewer
