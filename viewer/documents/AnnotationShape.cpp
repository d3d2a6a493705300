/*
 * Derives box, area and length from the two points of a drag, which may run in either direction.
 */
#include "viewer/documents/AnnotationShape.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace viewer {

QRect AnnotationShape::bounds() const {
    const QPoint first(std::min(start_.x(), end_.x()), std::min(start_.y(), end_.y()));
    const QPoint beyond(std::max(start_.x(), end_.x()), std::max(start_.y(), end_.y()));
    // QRect includes its second corner, so a drag from (10, 10) to (30, 20) ends at pixel (29,
    // 19).
    return {first, beyond - QPoint(1, 1)};
}

std::int64_t AnnotationShape::area() const {
    const QPoint extent = end_ - start_;
    // Widened before multiplying, so a large product does not overflow int.
    return std::int64_t(extent.x()) * extent.y();
}

double AnnotationShape::exactLength() const {
    const QPointF extent = end_ - start_;
    return std::sqrt(QPointF::dotProduct(extent, extent));
}

void AnnotationShape::follow(const QTransform& movement) {
    start_ = movement.map(start_);
    end_ = movement.map(end_);
}

} // namespace viewer
