/*
 * Draws the boxes of a film and their images, in film units with the y axis pointing down.
 * printFilm() sets up the scale for the page and then draws through drawFilm().
 */
#include "viewer/film/FilmDrawing.h"

#include "viewer/film/FilmSize.h"

#include <QPainter>

#include <algorithm>

namespace viewer {
namespace {

constexpr int outlineWidth = 2;

void drawFitted(QPainter& painter, const QImage& image, const QRectF& box) {
    // An image of 512 x 256 in a box of 400 x 400 becomes 400 x 200, centred.
    QRectF target({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.drawImage(target, image);
}

} // namespace

QRect coveredArea(const FilmBox& film) {
    QRect area;
    for (const ImageBox& box : film.imageBoxes)
        area |= box.rect.downwards();
    return area;
}

void drawFilm(QPainter& painter, const FilmBox& film, const QRectF& area) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const ImageBox& box : film.imageBoxes) {
        const QRectF rect = box.rect.downwards();
        // The outline reaches beyond the rectangle, so a box just outside the area may still need
        // drawing.
        if (!area.intersects(rect.marginsAdded(QMarginsF() + outlineWidth)))
            continue;
        painter.drawRect(rect);
        if (box.document)
            drawFitted(painter, box.document->shownImage(), rect);
    }
}

void printFilm(QPainter& page, const FilmBox& film) {
    const QRectF area = coveredArea(film);
    if (area.isEmpty())
        return;

    const QPaintDevice& paper = *page.device();
    const double trueScale = double(paper.logicalDpiX()) / unitsPerInch;
    // True size unless the paper is too small: at 600 dots per inch a unit takes 6 dots, but 800
    // units on 4200 dots get only 5.25.
    const double scale = std::min({trueScale, paper.width() / area.width(), paper.height() / area.height()});
    page.setTransform(QTransform::fromScale(scale, scale).translate(-area.left(), -area.top()));
    drawFilm(page, film, area);
}

} // namespace viewer
