#pragma once

#include "viewer/views/CImageView.h"
#include "viewer/views/Magnifier.h"

namespace viewer {

/// While the left button is held a magnifying box follows the mouse; while the right one is held the box
/// stays and the mouse changes its size and strength. The size is common to all of these views.
class CMagnifyView : public CImageView {
    Q_OBJECT

public:
    explicit CMagnifyView(CImageDoc& document);

    /// Makes the box a third of the zoomed image.
    void OnInitialUpdate() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawTool(QPainter& painter) const override;

private:
    enum class Gesture { None, Moving, Resizing };

    /// A mouse position relative to the image offset, moved to the corner of its image pixel.
    QPoint snap(QPoint position) const;
    QRect box() const;
    void setMagnifier(const Magnifier& magnifier);

    void beginMagnify(Gesture gesture, QPoint point);
    void moveMagnifier(QPoint point);
    void resizeMagnifier(QPoint point);
    void endMagnify();
    void drawMagnifier(QPainter& painter) const;

    static inline QSize magnifierBoxSize_ = Magnifier().boxSize;
    double magnifierScale_ = Magnifier().scale;
    Gesture gesture_ = Gesture::None;
    QPoint centre_; ///< relative to the image offset
    QPoint point_;  ///< where the mouse last was while resizing
};

} // namespace viewer
