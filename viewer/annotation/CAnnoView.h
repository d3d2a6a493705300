#pragma once

#include "viewer/documents/AnnotationShape.h"
#include "viewer/views/CSimpleImageView.h"

#include <memory>

namespace viewer {

class MeasurementsDialog;

enum class AnnotationTool { Idle, Text, Ruler, Ellipse, Rectangle, Polygon, Erase };

/// Shows a document under its shapes, and lets the mouse add to them and erase them. The ruler and the
/// eraser stay in hand until a right click; every other tool is put down after one shape.
class CAnnoView : public CSimpleImageView {
    Q_OBJECT

public:
    explicit CAnnoView(CImageDoc& document);

    AnnotationTool currentTool() const { return currentTool_; }
    /// Discards a shape that is not finished.
    void setTool(AnnotationTool tool);

    /// Room for the whole image with the measurements beside it.
    QSize sizeHint() const override;

signals:
    void toolChanged(viewer::AnnotationTool tool);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool polygonInProgress() const { return currentShape_ && currentTool_ == AnnotationTool::Polygon; }
    void useToolAt(QPoint point);
    void addTextAt(QPoint point);
    void addVertexAt(QPoint point);
    void eraseAt(QPoint pixel);
    void dragTo(QPoint point);
    void storeCurrentShape();

    AnnotationTool currentTool_ = AnnotationTool::Idle;
    /// Always of the current tool's kind. It passes to the document when it is finished.
    std::unique_ptr<AnnotationShape> currentShape_;
    MeasurementsDialog* measurementsPanel_;
};

} // namespace viewer
