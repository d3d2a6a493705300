/*
 * Turns mouse events into shapes on a document. Each position is converted from view to image
 * coordinates and handed to the current tool, which starts, extends or erases a shape. A shape in
 * progress belongs to the view; once finished it moves into the document's list, and the tool is
 * reset. Painting draws the image, then the stored shapes, then the one in progress.
 */
#include "viewer/annotation/CAnnoView.h"

#include "viewer/annotation/AnnotationTextDialog.h"
#include "viewer/annotation/MeasurementsDialog.h"
#include "viewer/annotation/Shapes.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace viewer {

using enum AnnotationTool;

CAnnoView::CAnnoView(CImageDoc& document)
    : CSimpleImageView(document), measurementsPanel_(new MeasurementsDialog(*this)) {
    // A polygon's loose end follows the mouse between clicks, while no button is held.
    setMouseTracking(true);
    connect(&document, &CImageDoc::closing, this, [this] { setTool(Idle); });
    // A shape in progress is not in the document's list yet, so the view has to move it along with
    // the image itself.
    connect(&document, &CImageDoc::reoriented, this, [this](const QTransform& movement) {
        if (currentShape_)
            currentShape_->follow(movement);
    });
}

void CAnnoView::setTool(AnnotationTool tool) {
    // Dropping the shape before the tool changes keeps the two of one kind, on which the cast in
    // addVertexAt relies.
    currentShape_.reset();
    currentTool_ = tool;
    update();
    emit toolChanged(tool);
}

QSize CAnnoView::sizeHint() const {
    const QSize image = document() ? document()->shownImage().size() : QSize();
    const QSize panel = measurementsPanel_->size();
    // Counts the panel's width on both sides of the image: 512 x 512 with a panel of 150 x 200
    // asks for 812 x 512.
    return {image.width() + 2 * panel.width(), std::max(image.height(), 2 * panel.height())};
}

void CAnnoView::paintEvent(QPaintEvent* event) {
    CSimpleImageView::paintEvent(event);
    if (!document())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes hold image coordinates, so the painter is shifted to the image's corner.
    painter.translate(imageOffset());
    for (const auto& shape : document()->shapes())
        shape->draw(painter);
    if (currentShape_)
        currentShape_->draw(painter);
}

void CAnnoView::resizeEvent(QResizeEvent*) {
    measurementsPanel_->place();
}

void CAnnoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        useToolAt(event->pos() - imageOffset());
    else if (event->button() == Qt::RightButton)
        setTool(Idle);
}

void CAnnoView::mouseMoveEvent(QMouseEvent* event) {
    if (polygonInProgress() || (currentShape_ && event->buttons() & Qt::LeftButton))
        dragTo(event->pos() - imageOffset());
}

// Qt grabs the mouse for as long as the button is held, so this comes from outside the view too.
void CAnnoView::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go of the button does not end a polygon, which is built from several clicks.
    if (currentShape_ && currentTool_ != Polygon && event->button() == Qt::LeftButton) {
        dragTo(event->pos() - imageOffset());
        storeCurrentShape();
    }
}

void CAnnoView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the double click in place of a second press. The first press has already added the
    // last corner, so none is added here.
    if (polygonInProgress() && event->button() == Qt::LeftButton)
        storeCurrentShape();
}

void CAnnoView::useToolAt(QPoint point) {
    switch (currentTool_) {
    case Idle:
        return;
    case Text:
        addTextAt(point);
        break;
    case Ruler:
        currentShape_ = std::make_unique<RulerShape>(point);
        break;
    case Ellipse:
        currentShape_ = std::make_unique<EllipseShape>(point);
        break;
    case Rectangle:
        currentShape_ = std::make_unique<RectangleShape>(point);
        break;
    case Polygon:
        addVertexAt(point);
        break;
    case Erase:
        eraseAt(point);
        break;
    }
    update();
}

void CAnnoView::addTextAt(QPoint point) {
    AnnotationTextDialog dialog(this);
    // The dialog runs its own event loop, during which the document may close, so it is checked
    // again afterwards.
    if (dialog.exec() == QDialog::Accepted && document()) {
        currentShape_ = std::make_unique<TextShape>(point, dialog.text());
        storeCurrentShape();
    }
}

void CAnnoView::addVertexAt(QPoint point) {
    if (polygonInProgress())
        static_cast<PolygonShape&>(*currentShape_).addVertex(point);
    else
        currentShape_ = std::make_unique<PolygonShape>(point);
}

void CAnnoView::eraseAt(QPoint pixel) {
    CImageDoc::Shapes& shapes = document()->shapes();
    // Finds the first hit in the list, so where shapes overlap, the one stored earliest goes, and
    // one click removes at most one.
    const auto hit =
        std::ranges::find_if(shapes, [pixel](const auto& shape) { return shape->hitTest(pixel); });
    if (hit != shapes.end())
        shapes.erase(hit);
}

void CAnnoView::dragTo(QPoint point) {
    currentShape_->dragTo(point);
    // The figures are worked out anew at every move. A polygon shows none.
    if (currentTool_ == Ruler)
        measurementsPanel_->showRulerLength(currentShape_->length());
    else if (currentTool_ != Polygon)
        measurementsPanel_->showArea(currentShape_->area(),
                                     PixelStatistics::inside(*currentShape_, *document()));
    update();
}

void CAnnoView::storeCurrentShape() {
    currentShape_->finish();
    // The move leaves currentShape_ null, so the reset in setTool cannot destroy the stored shape.
    document()->shapes().push_back(std::move(currentShape_));
    setTool(currentTool_ == Ruler ? Ruler : Idle);
}

} // namespace viewer
