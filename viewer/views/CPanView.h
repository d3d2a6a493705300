#pragma once

#include "viewer/views/CImageView.h"

namespace viewer {

/// A drag with the left button moves the image along the axes on which it does not fit.
class CPanView : public CImageView {
    Q_OBJECT

public:
    explicit CPanView(CImageDoc& document);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint dragPoint_;
};

} // namespace viewer
