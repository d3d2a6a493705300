#pragma once

#include <QRect>

#include <cstdint>

class QPainter;
class QTransform;

namespace viewer {

/// A mark on an image. Its points are corners of the image's pixels, (0, 0) being the top left corner of
/// the first, so the box from (10, 10) to (30, 20) holds 20 x 10 pixels. They may lie outside the image.
class AnnotationShape {
public:
    virtual ~AnnotationShape() = default;

    /// Where the button was pressed.
    QPoint start() const { return start_; }
    /// Where the mouse was dragged to.
    QPoint end() const { return end_; }
    /// The pixels of the box between the two.
    QRect bounds() const;

    /// In pixels. Negative if the box was dragged backwards along exactly one axis.
    virtual std::int64_t area() const;
    /// From start to end, in whole pixels.
    std::int64_t length() const { return std::int64_t(exactLength()); }

    /// Whether the shape encloses the centre of that pixel. Only rectangles and ellipses enclose any.
    virtual bool hitTest(QPoint) const { return false; }

    /// The painter's coordinates are the image's. Its pen and brush are changed.
    virtual void draw(QPainter& painter) const = 0;

    virtual void dragTo(QPoint point) { end_ = point; }
    /// Ends the drag.
    virtual void finish() {}
    /// Keeps the shape on its pixels when the image is mirrored, flipped or rotated.
    virtual void follow(const QTransform& movement);

protected:
    explicit AnnotationShape(QPoint start) : start_(start), end_(start) {}

    double exactLength() const;

private:
    QPoint start_;
    QPoint end_;
};

} // namespace viewer
