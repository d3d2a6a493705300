#pragma once

#include "viewer/views/CImageView.h"

namespace viewer {

/// A click selects the document.
class CSelectView : public CImageView {
    Q_OBJECT

public:
    explicit CSelectView(CImageDoc& document) : CImageView(document) {}

signals:
    /// The document is to become the only selected one.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace viewer
