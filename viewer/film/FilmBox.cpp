/*
 * Gives a film the empty boxes that its display format describes for its size.
 */
#include "viewer/film/FilmBox.h"

#include "viewer/film/FilmSize.h"

namespace viewer {

void FilmBox::layOut(QSizeF inches) {
    imageBoxes.clear();
    for (const FilmRect& rect : boxesOf(imageDisplayFormat.text(), inFilmUnits(inches)))
        imageBoxes.push_back({rect, nullptr});
}

} // namespace viewer
