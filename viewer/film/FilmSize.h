#pragma once

#include <QSizeF>
#include <QStringList>

namespace viewer {

/// Places on a film are counted in hundredths of an inch.
inline constexpr int unitsPerInch = 100;

/// Exact for every film size, which truncating the product would not be.
inline QSize inFilmUnits(QSizeF inches) {
    return (inches * unitsPerInch).toSize();
}

/// The nine film size ids, in the order in which they are offered.
QStringList filmSizeIds();

/// The area over which a film's image boxes are laid out. 0 x 0 for a text that is no film size id.
QSizeF filmSizeInches(const QString& filmSizeId);

/// The room that a film takes among the others of its session. 14 x 14 for a text that is no film size id.
QSizeF filmExtentInches(const QString& filmSizeId);

} // namespace viewer
