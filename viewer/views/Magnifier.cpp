/*
 * One call applies at most one step, to the box or to the scale, and sideways movement takes
 * precedence.
 */
#include "viewer/views/Magnifier.h"

#include <algorithm>

namespace viewer {
namespace {

constexpr int leastMove = 3;
constexpr double growth = 1.1;
constexpr double shrinkage = 1 / growth;
constexpr int smallestSide = 50;
constexpr int largestSide = 500;
constexpr double smallestScale = 0.2;
constexpr double largestScale = 1;

double factorFor(int move) {
    return std::abs(move) < leastMove ? 1 : move > 0 ? growth : shrinkage;
}

} // namespace

Magnifier Magnifier::resized(QPoint move) const {
    const double boxFactor = factorFor(move.x());
    const double scaleFactor = boxFactor == 1 ? factorFor(move.y()) : 1;
    // Returning early keeps a box outside the limits as it is; below, even a vertical move would
    // bring a side of 30 up to 50.
    if (boxFactor == 1 && scaleFactor == 1)
        return *this;

    const auto side = [&](int length) {
        return std::clamp(int(length * boxFactor), smallestSide, largestSide);
    };
    return {{side(boxSize.width()), side(boxSize.height())},
            std::clamp(scale * scaleFactor, smallestScale, largestScale)};
}

} // namespace viewer
