#pragma once

#include <QPoint>
#include <QSize>

#include <algorithm>

namespace viewer {

/// The corner of an image that is centred in an area. Along an axis on which it does not fit, 0.
inline QPoint centredCorner(QSize image, QSize area) {
    return {std::max(0, (area.width() - image.width()) / 2),
            std::max(0, (area.height() - image.height()) / 2)};
}

} // namespace viewer
