#pragma once

#include <QPoint>
#include <QSize>

namespace viewer {

/// The size and the strength of a magnifying box.
struct Magnifier {
    QSize boxSize{50, 50};
    double scale = 0.5; ///< the size of what is looked at, divided by the size of the box

    /// After a move of the mouse: right or left grows or shrinks the box by a tenth, up or down raises or
    /// lowers the magnification. A move of less than three pixels changes nothing.
    Magnifier resized(QPoint move) const;
};

} // namespace viewer
