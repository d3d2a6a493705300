/*
 * Draws the kinds of annotation and answers whether a pixel lies inside them. Shapes work in image
 * coordinates and expect the caller to have shifted the painter. Erasing and the pixel statistics
 * both go through hitTest, so a change to it affects both.
 */
#include "viewer/annotation/Shapes.h"

#include "viewer/views/TextLines.h"

#include <QPainter>
#include <QPainterPath>

namespace viewer {
namespace {

constexpr QColor yellow{255, 255, 0};
constexpr QColor outlineRed{255, 15, 0};
constexpr QColor labelRed{254, 15, 0};
constexpr int penWidth = 2;
constexpr int rimWidth = 3;
constexpr int rulerEndRadius = 2;

/// The value of pi with which the areas of ellipses are reported.
constexpr double areaPi = 3.1415;

void drawLabel(QPainter& painter, QPoint corner, const QString& label, const QColor& ink) {
    const TextLines text(painter.font(), corner, {label});

    // A dark rim keeps the text legible over bone, and over the ruler's own line.
    QPainterPath letters;
    // The outline uses the same baseline as the text drawn last, so the rim lies exactly around
    // the letters.
    letters.addText(text.baseline(0), painter.font(), label);
    painter.strokePath(letters, QPen(Qt::black, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(ink);
    text.draw(painter);
}

void useOutlinePen(QPainter& painter) {
    painter.setPen(QPen(outlineRed, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void TextShape::draw(QPainter& painter) const {
    drawLabel(painter, start(), label_, yellow);
}

QString RulerShape::label() const {
    // Always six decimals: a length of 5 reads "5.000000".
    return QString::asprintf("%f", exactLength());
}

QPoint RulerShape::labelPosition() const {
    const QPoint sum = start() + end();
    // Integer division drops halves: (0, 0) and (5, 3) give (2, 1).
    return {sum.x() / 2, sum.y() / 2};
}

void RulerShape::draw(QPainter& painter) const {
    painter.setPen(QPen(yellow, penWidth, Qt::DashLine));
    painter.drawLine(start(), end());
    // The line is dashed, but the circles at its ends need a solid pen.
    painter.setPen(QPen(yellow, penWidth));
    painter.setBrush(Qt::white);
    for (QPoint point : {start(), end()})
        painter.drawEllipse(point, rulerEndRadius, rulerEndRadius);
    if (showLabel_)
        drawLabel(painter, labelPosition(), label(), labelRed);
}

bool RectangleShape::hitTest(QPoint pixel) const {
    // QRect counts its edge pixels as inside.
    return bounds().contains(pixel);
}

void RectangleShape::draw(QPainter& painter) const {
    useOutlinePen(painter);
    painter.drawRect(bounds());
}

std::int64_t EllipseShape::area() const {
    // Scales the base class's area by a quarter of pi and cuts off the fraction: 5000 becomes
    // 3926.
    return std::int64_t(double(AnnotationShape::area()) * areaPi / 4);
}

bool EllipseShape::hitTest(QPoint pixel) const {
    const QRectF box = bounds();
    // Without this, a box with no width or height would lead to a division by zero below.
    if (box.isEmpty())
        return false;
    // Tests the pixel's centre, not its corner. In a 4 x 4 box at the origin, pixel (0, 0) gives
    // 0.5625 + 0.5625 = 1.125 and is outside, while (1, 0) gives 0.0625 + 0.5625 = 0.625 and is
    // inside.
    const QPointF fromCentre = pixel + QPointF(0.5, 0.5) - box.center();
    const double across = 2 * fromCentre.x() / box.width();
    const double down = 2 * fromCentre.y() / box.height();
    return across * across + down * down <= 1;
}

void EllipseShape::draw(QPainter& painter) const {
    useOutlinePen(painter);
    painter.drawEllipse(bounds());
}

void PolygonShape::addVertex(QPoint point) {
    dragTo(point);
    vertices_.append(point);
}

void PolygonShape::draw(QPainter& painter) const {
    useOutlinePen(painter);
    // A polyline does not join its last point to the first by itself.
    painter.drawPolyline(vertices_);
}

void PolygonShape::follow(const QTransform& movement) {
    // The base class's part and the corners must follow the same movement, or the outline would
    // come apart from the rest of the shape.
    AnnotationShape::follow(movement);
    vertices_ = movement.map(vertices_);
}

} // namespace viewer
