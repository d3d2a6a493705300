#pragma once

#include "viewer/views/CImageView.h"

#include <QVariantAnimation>

namespace viewer {

/// The left button doubles the zoom about the clicked point, and the right button halves it. The zoom
/// changes at once; a rubber band then shows which way it went.
class CZoomView : public CImageView {
    Q_OBJECT

public:
    explicit CZoomView(CImageDoc& document);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawTool(QPainter& painter) const override;

private:
    /// The part of the view around a point that one step of zoom makes fill the viewport.
    QRect zoomBoxAround(QPoint point) const;
    void finishZoomIn(const QRect& zoomBox);
    void zoomOutAt(QPoint point);
    void animateRubberBand(const QRect& from, const QRect& to);

    QVariantAnimation rubberBand_;
};

} // namespace viewer
