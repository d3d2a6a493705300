/*
 * Keeps the films of a session in a vector with a fixed limit, and measures and shifts them as a
 * group.
 */
#include "viewer/film/FilmSession.h"

#include "viewer/film/FilmError.h"
#include "viewer/film/FilmSize.h"

namespace viewer {

void FilmSession::requireRoom() const {
    if (filmBoxCount() == maxFilmBoxes)
        throw FilmError("A film session can hold at most " + std::to_string(maxFilmBoxes) + " film boxes.");
}

void FilmSession::pushFilmBox(FilmBox filmBox) {
    requireRoom();
    filmBoxes_.push_back(std::move(filmBox));
}

FilmBox FilmSession::popFilmBox() {
    if (filmBoxes_.empty())
        throw FilmError("this->next 0 iken pop islemi oluyor!!!");
    FilmBox last = std::move(filmBoxes_.back());
    filmBoxes_.pop_back();
    return last;
}

// Width and height are maximised separately: A4 (7.7 x 10.2) with 8INX10IN (10 x 8) gives 10 x
// 10.2. Without films it is 0 x 0.
QSizeF FilmSession::maxFilmExtent() const {
    QSizeF extent(0, 0);
    for (const FilmBox& film : filmBoxes_)
        extent = extent.expandedTo(filmExtentInches(film.filmSizeId.text()));
    return extent;
}

// The y axis of the boxes points up, so moving down means subtracting: with a step of 1400 the
// third film drops by 2800. A second call adds to the first.
void FilmSession::stackFilms(int step) {
    for (int drop = 0; FilmBox & film : filmBoxes_) {
        for (ImageBox& box : film.imageBoxes) {
            box.rect.top -= drop;
            box.rect.bottom -= drop;
        }
        drop += step;
    }
}

} // namespace viewer
