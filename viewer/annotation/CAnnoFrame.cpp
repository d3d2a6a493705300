/*
 * Keeps one annotation view and its toolbar in step with the image on display. Opening a series
 * reuses the view if it already shows that image; otherwise view and toolbar are both replaced.
 * The toolbar sets the view's tool, and the view's signal in turn sets the check marks.
 */
#include "viewer/annotation/CAnnoFrame.h"

#include "viewer/annotation/CAnnoView.h"
#include "viewer/res/Drawing.h"
#include "viewer/res/Pictures.h"
#include "viewer/series/SeriesDocManager.h"

#include <QScreen>
#include <QToolBar>

namespace viewer {
namespace {

constexpr double largestShareOfScreen = 0.9;

} // namespace

CAnnoFrame::CAnnoFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Annotation");
    setAttribute(Qt::WA_DeleteOnClose);
    // Otherwise QMainWindow's own context menu would let the user hide the toolbar.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CAnnoFrame::open(const SeriesDocManager& annotatedSeries) {
    CImageDoc& image = annotatedSeries.firstDocument();
    // The cast holds because createView alone sets the central widget, which is null before the
    // first call. Reusing the view keeps its tool and any shape in progress.
    if (const auto* shown = static_cast<CAnnoView*>(centralWidget()); !shown || shown->document() != &image)
        createView(image);
    // Clears just this one flag, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CAnnoFrame::createView(CImageDoc& image) {
    // The marks stay with the document of the image that was shown; a shape that was not finished goes.
    delete takeCentralWidget();
    delete annotationToolBar_;

    auto* view = new CAnnoView(image);
    // The view is the context of this connection. When another image replaces it, the connection
    // goes too, and the closing of the earlier document no longer closes this window.
    connect(&image, &CImageDoc::closing, view, [this] { close(); });
    setCentralWidget(view);
    createToolBar(*view);
    // In an open window they would be shown only later, and until then not count towards its size.
    view->show();
    annotationToolBar_->show();
    // On a screen with 1600 x 900 available, the window gets at most 1440 x 810.
    resize(sizeHint().boundedTo(screen()->availableSize() * largestShareOfScreen));
}

void CAnnoFrame::createToolBar(CAnnoView& view) {
    annotationToolBar_ = addToolBar("Annotation Tools");
    annotationToolBar_->setIconSize({drawingSize, drawingSize});
    annotationToolBar_->setMovable(false);

    const auto toolCommand = [&](Drawing drawing, const char* name, const char* toolTip,
                                 AnnotationTool tool) {
        QAction* action = annotationToolBar_->addAction(iconOf(drawing), name, &view,
                                                        [&view, tool] { view.setTool(tool); });
        action->setToolTip(toolTip);
        action->setCheckable(true);
        // A click on the tool already in hand first unchecks its action; setTool then emits
        // toolChanged even without a change, which checks it again. The same signal unchecks all
        // the other tools.
        connect(&view, &CAnnoView::toolChanged, action,
                [action, tool](AnnotationTool current) { action->setChecked(current == tool); });
    };

    using enum AnnotationTool;
    annotationToolBar_->addAction(iconOf(picture::pointer), "Select")->setEnabled(false);
    toolCommand(picture::eraser, "Erase", "Erase: click inside a rectangle or an ellipse", Erase);
    annotationToolBar_->addSeparator();
    toolCommand(picture::letter, "Text", "Text: click where it is to stand", Text);
    toolCommand(picture::ruler, "Ruler", "Ruler: drag to measure a length in pixels", Ruler);
    toolCommand(picture::ellipse, "Ellipse", "Ellipse: drag to measure the pixels inside", Ellipse);
    toolCommand(picture::rectangle, "Rectangle", "Rectangle: drag to measure the pixels inside", Rectangle);
    toolCommand(picture::polygon, "Polygon", "Polygon: click each corner, and double-click the last",
                Polygon);
}

} // namespace viewer
