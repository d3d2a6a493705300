/*
 * Sends a film session to a printer, one film a page, and turns a failed job into a FilmError.
 * printFilms() has printPages() paint the pages in order with a single painter, and then reads
 * back the end of the file if the job wrote one. The check has to come last, because the file is
 * complete only after the painter has ended.
 */
#include "viewer/film/FilmPrinting.h"

#include "viewer/film/FilmDrawing.h"
#include "viewer/film/FilmError.h"
#include "viewer/film/FilmSize.h"
#include "viewer/res/Texts.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace viewer {
namespace {

void printFilm(QPainter& page, const FilmBox& film) {
    const QRectF area = coveredArea(film);
    // An empty area would make the divisions below divide by zero; the page of such a film stays
    // blank.
    if (area.isEmpty())
        return;
    const QPaintDevice& paper = *page.device();
    const double trueScale = double(paper.logicalDpiX()) / unitsPerInch;
    // At 300 dpi the true scale is 3 pixels a unit. An area of 770 x 1020 on paper of 2400 x 3000
    // pixels gives min(3, 3.12, 2.94), so the height decides.
    const double scale = std::min({trueScale, paper.width() / area.width(), paper.height() / area.height()});
    page.setTransform(QTransform::fromScale(scale, scale).translate(-area.left(), -area.top()));
    drawFilm(page, film, area);
}

bool printPages(const FilmSession& session, QPrinter& printer) {
    QPainter page;
    if (!page.begin(&printer))
        return false;
    for (bool first = true; const FilmBox& film : session.filmBoxes()) {
        // begin() has already opened the first page, so a new one is needed only from the second
        // film on.
        if (!std::exchange(first, false) && !printer.newPage()) {
            printer.abort();
            return false;
        }
        printFilm(page, film);
    }
    return page.end() && printer.printerState() != QPrinter::Error;
}

/// Qt does not report a write that failed, as on a full disc, but the file then lacks its last line.
bool isWholePdf(const QString& path) {
    constexpr int tailLength = 16;
    QFile file(path);
    return file.size() > tailLength && file.open(QFile::ReadOnly) && file.seek(file.size() - tailLength) &&
           file.readAll().contains("%%EOF");
}

} // namespace

void printFilms(const FilmSession& session, QPrinter& printer) {
    printer.setDocName(text::applicationTitle);
    const QString file = printer.outputFileName();
    if (!printPages(session, printer) || !(file.isEmpty() || isWholePdf(file)))
        throw FilmError("The film session could not be printed.");
}

} // namespace viewer
