#pragma once

#include "viewer/film/FilmBox.h"

class QPainter;

namespace viewer {

// Areas are in hundredths of an inch, with the y axis pointing down.

/// What the film's image boxes cover. Null if it has none.
QRect coveredArea(const FilmBox& film);

/// Draws the boxes that reach into `area`: the outline of each, and its image as it is shown now, centred and
/// as large as fits. Screen and paper differ only in the painter's scale.
void drawFilm(QPainter& painter, const FilmBox& film, const QRectF& area);

/// Draws the film at the top left of a page: at its true size if it fits, and scaled down until it does
/// otherwise.
void printFilm(QPainter& page, const FilmBox& film);

} // namespace viewer
