#include "viewer/film/FilmDrawing.h"

#include <QPainter>

namespace viewer {
namespace {

constexpr int outlineWidth = 2;

void drawFitted(QPainter& painter, const QImage& image, const QRectF& box) {
    if (image.isNull())
        return;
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
    // Without the second hint a print job would carry the images as lossy JPEG.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const ImageBox& box : film.imageBoxes) {
        const QRectF rect = box.rect.downwards();
        if (!area.intersects(rect.marginsAdded(QMarginsF() + outlineWidth)))
            continue;
        painter.drawRect(rect);
        if (box.document)
            drawFitted(painter, box.document->shownImage(), rect);
    }
}

} // namespace viewer
