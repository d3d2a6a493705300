#pragma once

#include "viewer/documents/AnnotationShape.h"

#include <QPolygon>
#include <QString>

namespace viewer {

/// A line of text, which stays upright, with its top left corner at the start.
class TextShape : public AnnotationShape {
public:
    TextShape(QPoint corner, QString label) : AnnotationShape(corner), label_(std::move(label)) {}

    const QString& label() const { return label_; }

    void draw(QPainter& painter) const override;

private:
    QString label_;
};

/// A dashed line that, once finished, is labelled with its length.
class RulerShape : public AnnotationShape {
public:
    explicit RulerShape(QPoint start) : AnnotationShape(start) {}

    QString label() const;
    /// The label's top left corner.
    QPoint labelPosition() const;

    void draw(QPainter& painter) const override;
    void finish() override { showLabel_ = true; }

private:
    bool showLabel_ = false;
};

class RectangleShape : public AnnotationShape {
public:
    explicit RectangleShape(QPoint start) : AnnotationShape(start) {}

    bool hitTest(QPoint pixel) const override;
    void draw(QPainter& painter) const override;
};

/// The ellipse that is inscribed in the box.
class EllipseShape : public AnnotationShape {
public:
    explicit EllipseShape(QPoint start) : AnnotationShape(start) {}

    std::int64_t area() const override;
    bool hitTest(QPoint pixel) const override;
    void draw(QPainter& painter) const override;
};

/// Lines from each vertex to the next. The figure is not closed. Its last vertex is the one being dragged.
class PolygonShape : public AnnotationShape {
public:
    explicit PolygonShape(QPoint start) : AnnotationShape(start), vertices_({start, start}) {}

    const QPolygon& vertices() const { return vertices_; }
    /// Leaves the last vertex there and begins a new one.
    void addVertex(QPoint point);

    void draw(QPainter& painter) const override;
    void dragTo(QPoint point) override { vertices_.back() = point; }
    void follow(const QTransform& movement) override;

private:
    QPolygon vertices_;
};

} // namespace viewer
