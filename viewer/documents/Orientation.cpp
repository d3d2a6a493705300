#include "viewer/documents/Orientation.h"

namespace viewer {

void Orientation::turn(int quarters) {
    quarterTurns_ = (quarterTurns_ + quarters + 4) % 4;
}

void Orientation::reflect(int quarters) {
    // Seen in a mirror, the turns so far went the other way.
    mirrored_ = !mirrored_;
    quarterTurns_ = -quarterTurns_;
    turn(quarters);
}

void Orientation::applyTo(imaging::CImage& image) const {
    // A half turn is a mirror and a flip.
    const bool halfTurn = quarterTurns_ == 2;
    if (mirrored_ != halfTurn)
        image.mirror();
    if (halfTurn)
        image.flip();
    else if (quarterTurns_ == 1)
        image.rotateClockwise();
    else if (quarterTurns_ == 3)
        image.rotateCounterClockwise();
}

QTransform Orientation::aboutOrigin() const {
    return QTransform().rotate(90 * quarterTurns_).scale(mirrored_ ? -1 : 1, 1);
}

QTransform Orientation::movementTo(const Orientation& next, QSize image) const {
    const QTransform change = aboutOrigin().inverted() * next.aboutOrigin();
    const QPointF corner = change.mapRect(QRectF({0, 0}, image)).topLeft();
    return change * QTransform::fromTranslate(-corner.x(), -corner.y());
}

} // namespace viewer
