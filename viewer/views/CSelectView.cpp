/*
 * A left press without Shift emits clicked() before CImageView handles it like any press.
 */
#include "viewer/views/CSelectView.h"

#include <QMouseEvent>

namespace viewer {

void CSelectView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
        emit clicked();
    CImageView::mousePressEvent(event);
}

} // namespace viewer
