/*
 * Stacks four views of one document, one for each mouse tool, and passes their signals on as its
 * own. The frame owns the views once they are inserted.
 */
#include "viewer/views/CImageFrameWnd.h"

#include "viewer/views/CMagnifyView.h"
#include "viewer/views/CPanView.h"
#include "viewer/views/CSelectView.h"
#include "viewer/views/CZoomView.h"

#include <QLayout>

namespace viewer {

CImageFrameWnd::CImageFrameWnd(CImageDoc& document, QWidget* parent) : QStackedWidget(parent) {
    auto* selectView = new CSelectView(document);
    connect(selectView, &CSelectView::clicked, this, &CImageFrameWnd::selectionRequested);

    // Each index has to equal the value of its Tool, because switchToView() uses that value as the
    // index. Only CImageView objects may be inserted, as view() casts without a check.
    insertWidget(int(Tool::Select), selectView);
    insertWidget(int(Tool::Pan), new CPanView(document));
    insertWidget(int(Tool::Zoom), new CZoomView(document));
    insertWidget(int(Tool::Magnify), new CMagnifyView(document));
    for (int index = 0; index < count(); ++index)
        connect(&view(index), &CImageView::pressed, this, &CImageFrameWnd::clicked);

    // However small the pane, the frame stays within it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

// The hidden views are initialised too, so a later change of tool finds them ready.
void CImageFrameWnd::InitialUpdateFrame() {
    for (int index = 0; index < count(); ++index)
        view(index).OnInitialUpdate();
}

} // namespace viewer
