/*
 * Shows a film session in a scrollable window and turns clicks into changes of its boxes. Painting
 * and clicking share one transform, filmToViewport(): painting applies it to the films, and a
 * click goes back through its inverse to find a place on a film. The document signals its changes,
 * which repaints the viewport. The context menu either sets the mode of the next click or starts a
 * print job over the same films.
 */
#include "viewer/film/PrintScrollView.h"

#include "viewer/dialogs/MessageBox.h"
#include "viewer/dialogs/PrintJob.h"
#include "viewer/film/FilmDrawing.h"
#include "viewer/film/FilmSize.h"
#include "viewer/res/Theme.h"
#include "viewer/views/CImageView.h"

#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace viewer {
namespace {

constexpr QRect previewGeometry{200, 200, 690, 490};

// If everything fits, `beyondView` is zero or negative and the range shrinks to 0..0, which leaves
// nothing to scroll.
void setUpScrollBar(QScrollBar& bar, int beyondView, int pageStep, int lineStep) {
    bar.setRange(0, std::max(0, beyondView));
    bar.setPageStep(pageStep);
    bar.setSingleStep(lineStep);
}

} // namespace

PrintScrollView::PrintScrollView(FilmSession session, QPrinter& printer)
    : document_(std::move(session)), printer_(printer) {
    setFrameShape(QFrame::NoFrame);
    // With this policy a right click arrives in mousePressEvent(), which opens the menu itself.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(&document_, &CPrintDoc::updated, viewport(), qOverload<>(&QWidget::update));
}

// At 96 dpi a unit is 0.96 pixels, so a film 1400 units wide takes 1344.
QTransform PrintScrollView::filmToPixels() const {
    return QTransform::fromScale(double(physicalDpiX()) / unitsPerInch,
                                 double(physicalDpiY()) / unitsPerInch);
}

QTransform PrintScrollView::filmToViewport() const {
    // The order matters: the scroll bars count in pixels, so their offset has to be applied after
    // the scaling.
    return filmToPixels() *
           QTransform::fromTranslate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

// Each film takes a band of the document's extent. Three bands of 1400 x 1400 units at 96 dpi are
// 4032 pixels high, so a viewport 490 high gives a vertical range of 0 to 3542. A page step is one
// band and a line step is one inch.
void PrintScrollView::resizeEvent(QResizeEvent*) {
    const QPoint band(document_.extent().width(), document_.extent().height());
    const QPoint total = filmToPixels().map(QPoint(band.x(), band.y() * document_.session().filmBoxCount()));
    const QPoint page = filmToPixels().map(band);
    const QPoint line = filmToPixels().map(QPoint(unitsPerInch, unitsPerInch));
    setUpScrollBar(*horizontalScrollBar(), total.x() - viewport()->width(), page.x(), line.x());
    setUpScrollBar(*verticalScrollBar(), total.y() - viewport()->height(), page.y(), line.y());
}

void PrintScrollView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The exposed rectangle is in pixels, so the background has to be filled before the transform
    // is set.
    painter.fillRect(event->rect(), colour::panel);
    painter.setTransform(filmToViewport());
    // The exposed part in film units, which lets drawFilm() leave out the boxes beyond it.
    const QRectF exposed = painter.transform().inverted().mapRect(QRectF(event->rect()));

    // Slides may reach into the band below, so all the sheets go down before anything is drawn on them.
    for (const FilmBox& film : document_.session().filmBoxes())
        painter.fillRect(coveredArea(film), colour::film);
    for (const FilmBox& film : document_.session().filmBoxes())
        drawFilm(painter, film, exposed);
}

void PrintScrollView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        clickAt(event->pos());
    else if (event->button() == Qt::RightButton)
        showMenuAt(event->globalPosition().toPoint());
}

void PrintScrollView::clickAt(QPoint position) {
    const QPointF point = filmToViewport().inverted().map(QPointF(position));
    // The exchange puts the mode back to Fill whatever the click hits, so emptying lasts for one
    // click, even one that misses.
    const bool filling = std::exchange(assignMode_, AssignMode::Fill) == AssignMode::Fill;
    // The boxes' y axis points up, hence the minus sign: at 200 dpi and unscrolled, a click at
    // (100, 300) becomes (50, -150).
    if (!document_.assign({int(point.x()), -int(point.y())}, filling ? lastClickedDocument() : nullptr))
        showMessage(this, "Error: The point is not in any of the rectangles");
}

void PrintScrollView::showMenuAt(QPoint globalPosition) {
    // popup() returns while the menu is still open, so the menu lives on the heap and is deleted
    // when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("Delete Image", this, [this] { assignMode_ = AssignMode::Empty; });
    menu->addAction("Add Text", this, [this] { showMessage(this, "Add Text"); });
    menu->addAction("Print All", this, &PrintScrollView::printAll);
    menu->addAction("Dicom Print");
    // Centres the menu under the pointer: one 120 pixels wide starts 60 pixels to its left.
    menu->popup(globalPosition - QPoint(menu->sizeHint().width() / 2, 0));
}

void PrintScrollView::printAll() {
    if (!askQuestion(this, "Do you want to print this film session?"))
        return;
    const std::span films = document_.session().filmBoxes();
    // `currentPage` is used as an index, so it has to run from 0 to the number of films less one.
    // The span is a view into the document's session and copies no film.
    const auto drawPage = [films](QPainter& page, int currentPage) { printFilm(page, films[currentPage]); };
    PrintJob{int(films.size()), drawPage, "The film session could not be printed."}.run(printer_, this);
}

void openPrintPreview(FilmSession session, QPrinter& printer, QWidget& mainWindow) {
    // A window manager puts a full-screen window above even a top-most one, unless that is a dialog of its
    // own.
    auto* frame = new QMainWindow(&mainWindow, Qt::Dialog | Qt::WindowStaysOnTopHint |
                                                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle("DICOM Print Preview");
    // The frame takes ownership of the view, so deleting the frame on closing also deletes the
    // view and the document in it.
    frame->setCentralWidget(new PrintScrollView(std::move(session), printer));
    frame->setGeometry(previewGeometry);
    frame->show();
    frame->activateWindow();
}

} // namespace viewer
