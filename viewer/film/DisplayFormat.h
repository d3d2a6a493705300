#pragma once

#include <QRect>
#include <QString>

#include <vector>

namespace viewer {

/// A rectangle on a film, in hundredths of an inch. The y axis points up and the film's top edge is 0, so
/// `top` is above `bottom` and neither is positive.
struct FilmRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The edges do not count.
    bool contains(QPoint point) const {
        return left < point.x() && point.x() < right && bottom < point.y() && point.y() < top;
    }

    /// The same with the y axis pointing down, as painters have it.
    QRect downwards() const { return {left, -top, right - left, top - bottom}; }

    bool operator==(const FilmRect&) const = default;
};

/// The most numbers that an image display format can hold.
inline constexpr int maxFormatNumbers = 24;
/// In a grid of 100 x 100 the boxes are already hardly wider than their outlines.
inline constexpr int maxImageBoxes = 10'000;

/// The runs of digits between single other characters: "3,,2" gives 3, 0 and 2, and "3," gives 3.
std::vector<int> parseNumbers(QStringView text);

/// The text without its spaces, tabs and line feeds.
QString withoutBlanks(QString text);

/// Whether the text, blanks aside, is a list such as "1,3" that a row or column format can hold: up to 24
/// counts, none of them 0, in up to 99 characters.
bool isCountList(const QString& text);

/// The boxes of a format such as STANDARD\2,4, ROW\1,3, COL\2,2, SLIDE or SUPERSLIDE on a film of that size,
/// in hundredths of an inch. Slides have a size of their own, and the last may reach beyond the film.
/// Throws FilmError if the format is unknown or has too many boxes.
std::vector<FilmRect> boxesOf(const QString& imageDisplayFormat, QSize film);

} // namespace viewer
