/*
 * Shows a document in a scroll area, with the overlay text and the mouse handling that the tool
 * views share. Zoom and scroll position live in the document: computeLayout() fits the scroll bars
 * to them, and user scrolling is written back through scrollContentsBy(). Changes to the document
 * return as the updated signal, which leads either to a repaint or to a new layout.
 */
#include "viewer/views/CImageView.h"

#include "viewer/res/Pictures.h"
#include "viewer/res/Theme.h"
#include "viewer/views/TextLines.h"
#include "viewer/views/ViewGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace viewer {
namespace {

constexpr QPoint overlayCorner{10, 15};
constexpr int overlayPixelSize = 10;
/// The shadow lies this far right of the text, and as far below it.
constexpr int overlayShadow = 1;
constexpr float secondsPerFrame = 1.0f / 12;
constexpr int scrollStepsPerImage = 100;

// Qt shares a taller strip among threads, and waking them can take twice as long as the painting.
constexpr int rowsPerStrip = 30;

// A QPointer becomes null by itself when the view is destroyed, so closing an image leaves no
// dangling pointer here.
QPointer<CImageView> lastClicked;

void setUpScrollBar(QScrollBar& bar, int imageLength, int viewLength, int position) {
    // An image of 800 in a view of 500 gives the range 0 to 300; one that fits gives 0 to 0, so it
    // cannot be scrolled.
    bar.setRange(0, std::max(0, imageLength - viewLength));
    bar.setPageStep(viewLength);
    bar.setSingleStep(std::max(1, imageLength / scrollStepsPerImage));
    // The range has to be set first, because setValue() limits the position to it.
    bar.setValue(position);
}

Qt::ScrollBarPolicy shownIf(bool needed) {
    return needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

CImageDoc* lastClickedDocument() {
    // The view itself is hidden by a mere change of tool.
    return lastClicked && lastClicked->parentWidget()->isVisible() ? &lastClicked->document() : nullptr;
}

CImageView::CImageView(CImageDoc& document) : document_(document) {
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt no longer clears the background before painting, so paintEvent() has to cover every pixel
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    document.addView(*this);
    connect(&document, &CImageDoc::updated, this, &CImageView::OnUpdate);
}

void CImageView::OnUpdate(Hint hint) {
    if (hint == Hint::Redraw) {
        // This comes with every step of a window drag or of cine, and leaves the black border as it is.
        viewport()->update(imageRect());
        // The text may lie outside the image, on the border, and would otherwise keep its old
        // frame number.
        invalidateOverlayArea();
    } else {
        computeLayout();
        viewport()->update();
    }
}

QPoint CImageView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CImageView::computeLayout() {
    if (layingOut_)
        return;
    // Changing the bars below can trigger resizeEvent() and scrollContentsBy() while this method
    // still runs. The flag stops a nested layout and keeps these interim scroll steps out of the
    // document.
    const QScopedValueRollback guard(layingOut_, true);

    // Left to itself the scroll area shows its bars an event later, and a zoom needs the final size now.
    const QSize image = document_.zoomedSize();
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    // A bar takes room from the other direction, so one can make the other necessary. With bars of
    // 15, a view of 500 by 500 and an image of 490 by 510, the height needs the vertical bar; that
    // leaves a width of 485, so the horizontal bar is needed too.
    const bool tooWide = image.width() > width();
    const bool vertical = image.height() > height() - (tooWide ? bars.height() : 0);
    const bool horizontal = image.width() > width() - (vertical ? bars.width() : 0);
    setHorizontalScrollBarPolicy(shownIf(horizontal));
    setVerticalScrollBarPolicy(shownIf(vertical));

    const QSize client = size() - QSize(vertical ? bars.width() : 0, horizontal ? bars.height() : 0);
    const QPoint wanted = document_.scrollPosition();
    setUpScrollBar(*horizontalScrollBar(), image.width(), client.width(), wanted.x());
    setUpScrollBar(*verticalScrollBar(), image.height(), client.height(), wanted.y());
    imageOffset_ = centredCorner(image, client);
    // The bars may have limited the wanted position, so the document is given the real one. A
    // hidden view must not do this, as it shares the document with the visible one.
    if (isVisible())
        document_.setScrollPosition(scrollPosition(), false);
}

void CImageView::resizeEvent(QResizeEvent*) {
    computeLayout();
}

// While this view was hidden, another may have scrolled or zoomed the document, so the layout is
// taken from it again.
void CImageView::showEvent(QShowEvent*) {
    computeLayout();
}

void CImageView::scrollContentsBy(int dx, int dy) {
    // Qt passes the movement of the contents, which is opposite to that of the bar: from 40 to 50,
    // dx is -10 and the document moves by +10.
    if (!layingOut_)
        document_.moveScrollPosition({-dx, -dy});
    viewport()->update();
}

void CImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect covered = imageRect();
    // The black reaches one pixel under the image's edge, which is painted over it afterwards.
    for (const QRect& border : event->region() - covered.adjusted(1, 1, -1, -1))
        painter.fillRect(border, Qt::black);
    painter.setPen(colour::hairline);
    // An outline drawn with a thin pen extends one pixel beyond the rectangle's size, hence the
    // -1. Since the image comes later, it hides the line wherever it reaches the edge of the view.
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));

    drawImage(painter, covered);
    drawTool(painter);
    if (overlayEnabled_)
        drawOverlay(painter);
}

void CImageView::drawImage(QPainter& painter, const QRectF& target) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = document_.shownImage();
    const QRect visible = target.intersected(viewport()->rect()).toAlignedRect();
    // Every strip draws the image to the same full target and only the clip differs, so the
    // scaling matches across strips.
    for (int top = visible.top(); top <= visible.bottom(); top += rowsPerStrip) {
        painter.save();
        painter.setClipRect(QRect(visible.left(), top, visible.width(), rowsPerStrip), Qt::IntersectClip);
        painter.drawImage(target, image);
        // Clips are intersected, so without this restore the second strip would be cut down to
        // nothing by the first.
        painter.restore();
    }
}

QStringList CImageView::overlayLines() const {
    const ImageDetails& details = document_.details();
    QStringList lines{details.filePathText, details.patientsNameText, details.patientIDText,
                      details.studyIDText};
    if (document_.hasMultiFrame()) {
        const int number = document_.currentFrame() + 1;
        // The time counts the current frame as already run: frame 24 shows 2.0 sec.
        lines << QString::asprintf("Frame %d of %d", number, document_.frameCount())
              << QString::asprintf("%4.1f sec", number * secondsPerFrame);
    }
    return lines;
}

TextLines CImageView::overlayText() const {
    QFont small = font();
    small.setPixelSize(overlayPixelSize);
    return {small, overlayCorner, overlayLines()};
}

void CImageView::drawOverlay(QPainter& painter) const {
    if (document_.selected())
        picture::selectionMarker(painter);

    // The shadow keeps the text legible over a white part of the image.
    const TextLines text = overlayText();
    // The shadow has to be drawn first, so that the coloured text lies on top of it.
    for (const auto& [ink, shift] :
         {std::pair(QColor(Qt::black), overlayShadow), std::pair(colour::overlay, 0)}) {
        painter.setPen(ink);
        text.draw(painter, {shift, shift});
    }
}

void CImageView::invalidateOverlayArea() {
    // The full width is taken because the length of the lines can change; the extra height takes
    // in the shadow.
    viewport()->update(0, 0, width(), overlayText().bottom() + overlayShadow);
}

void CImageView::enableOverlay(bool enabled) {
    overlayEnabled_ = enabled;
    invalidateOverlayArea();
}

void CImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // This is set before the signal, so that whoever handles it already gets this document
        // from lastClickedDocument().
        lastClicked = this;
        if (event->modifiers() & Qt::ShiftModifier)
            document_.setSelected(!document_.selected());
        emit pressed();
    } else if (event->button() == Qt::RightButton) {
        // Starting at the press makes the first move count only the distance dragged since then.
        rightDragPoint_ = event->pos();
    }
}

void CImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a quick pair as a double click only. Passing it on makes two
    // fast Shift clicks toggle the selection twice.
    mousePressEvent(event);
}

void CImageView::mouseMoveEvent(QMouseEvent* event) {
    // The difference is old minus new, and the stored point moves along, so each step is counted
    // once. A drag from (100, 100) to (105, 97) gives (-5, 3).
    const QPoint change = std::exchange(rightDragPoint_, event->pos()) - event->pos();
    if (event->buttons() & Qt::RightButton)
        document_.adjustWindowLevel(change.x(), change.y());
}

} // namespace viewer
