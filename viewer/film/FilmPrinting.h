#pragma once

#include "viewer/film/FilmSession.h"

class QPrinter;

namespace viewer {

/// Prints each film at the top left of a page of its own: at its true size if it fits, and scaled down until
/// it does otherwise. Throws FilmError if the job fails.
void printFilms(const FilmSession& session, QPrinter& printer);

} // namespace viewer
