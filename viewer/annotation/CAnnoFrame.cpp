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
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CAnnoFrame::open(const SeriesDocManager& annotatedSeries) {
    if (!centralWidget())
        createView(annotatedSeries);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CAnnoFrame::createView(const SeriesDocManager& annotatedSeries) {
    auto* view = new CAnnoView(annotatedSeries.firstDocument());
    connect(view->document(), &CImageDoc::closing, this, &QWidget::close);
    setCentralWidget(view);
    createToolBar(*view);
    resize(sizeHint().boundedTo(screen()->availableSize() * largestShareOfScreen));
}

void CAnnoFrame::createToolBar(CAnnoView& view) {
    QToolBar* annotationToolBar = addToolBar("Annotation Tools");
    annotationToolBar->setIconSize({drawingSize, drawingSize});
    annotationToolBar->setMovable(false);

    const auto toolCommand = [&](Drawing drawing, const char* name, const char* toolTip,
                                 AnnotationTool tool) {
        QAction* action =
            annotationToolBar->addAction(iconOf(drawing), name, &view, [&view, tool] { view.setTool(tool); });
        action->setToolTip(toolTip);
        action->setCheckable(true);
        connect(&view, &CAnnoView::toolChanged, action,
                [action, tool](AnnotationTool current) { action->setChecked(current == tool); });
    };

    using enum AnnotationTool;
    annotationToolBar->addAction(iconOf(picture::pointer), "Select")->setEnabled(false);
    toolCommand(picture::eraser, "Erase", "Erase: click inside a rectangle or an ellipse", Erase);
    annotationToolBar->addSeparator();
    toolCommand(picture::letter, "Text", "Text: click where it is to stand", Text);
    toolCommand(picture::ruler, "Ruler", "Ruler: drag to measure a length in pixels", Ruler);
    toolCommand(picture::ellipse, "Ellipse", "Ellipse: drag to measure the pixels inside", Ellipse);
    toolCommand(picture::rectangle, "Rectangle", "Rectangle: drag to measure the pixels inside", Rectangle);
    toolCommand(picture::polygon, "Polygon", "Polygon: click each corner, and double-click the last",
                Polygon);
}

} // namespace viewer
