/*
 * Paints the background and a thin frame around each pane, reading the panes afresh at every
 * repaint.
 */
#include "viewer/frames/Workspace.h"

#include "viewer/res/Theme.h"

#include <QPainter>

namespace viewer {

void Workspace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour::workspace);
    painter.setPen(colour::hairline);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // -1.
    for (const Pane& pane : panes_)
        painter.drawRect(pane.rect.adjusted(0, 0, -1, -1));
}

} // namespace viewer
