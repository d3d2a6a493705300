#pragma once

#include "viewer/documents/CImageDoc.h"
#include "viewer/views/TextLines.h"

#include <QAbstractScrollArea>

namespace viewer {

/// The document whose view last took a press of the left button. Null at first, while its window is
/// hidden, and once it is closed.
CImageDoc* lastClickedDocument();

/// Shows a document at its zoom, centred on black, under an overlay of patient and frame information.
/// A drag with the right button changes the window; a click with Shift toggles the selection.
class CImageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    CImageDoc& document() const { return document_; }

    /// Called once, after the document has been fitted to its pane.
    virtual void OnInitialUpdate() { computeLayout(); }

    /// Where the whole zoomed image lies in the viewport.
    QRect imageRect() const { return {imageOffset_ - scrollPosition(), document_.zoomedSize()}; }

    QStringList overlayLines() const;
    /// Those lines as the overlay lays them out.
    TextLines overlayText() const;

signals:
    /// The left button went down on the view, whose document is now the last clicked.
    void pressed();

protected:
    /// The document has to outlive the view.
    explicit CImageView(CImageDoc& document);

    /// Non-zero only along an axis on which the zoomed image is smaller than the viewport.
    QPoint imageOffset() const { return imageOffset_; }
    QPoint scrollPosition() const;

    void showOverlay() { enableOverlay(true); }
    void hideOverlay() { enableOverlay(false); }

    /// Draws the shown image, stretched to fill `target`.
    void drawImage(QPainter& painter, const QRectF& target) const;
    /// Draws what the view's tool shows between the image and the overlay.
    virtual void drawTool(QPainter&) const {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnUpdate(Hint hint);
    void computeLayout();
    void drawOverlay(QPainter& painter) const;
    void invalidateOverlayArea();
    void enableOverlay(bool enabled);

    CImageDoc& document_;
    QPoint imageOffset_;
    QPoint rightDragPoint_;
    bool overlayEnabled_ = true;
    bool layingOut_ = false;
};

} // namespace viewer
