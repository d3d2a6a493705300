#pragma once

#include "imaging/CImage.h"

#include <QTransform>

namespace viewer {

/// What any number of mirrors, flips and rotations add up to, so that another frame can be brought into
/// the same position in two steps at most.
class Orientation {
public:
    void mirror() { reflect(0); }
    void flip() { reflect(2); }
    void rotateClockwise() { turn(1); }
    void rotateCounterClockwise() { turn(-1); }

    void applyTo(imaging::CImage& image) const;
    /// Where each point goes when an image of that size, now in this orientation, is brought into the next.
    QTransform movementTo(const Orientation& next, QSize image) const;

private:
    QTransform aboutOrigin() const;
    void turn(int quarters);
    /// A mirror, followed by that many quarter turns.
    void reflect(int quarters);

    bool mirrored_ = false;
    int quarterTurns_ = 0; ///< clockwise, after the mirror; 0 to 3
};

} // namespace viewer
