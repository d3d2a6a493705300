/*
 * Keeps the films of a preview and puts images into their boxes by position. A successful
 * assignment is announced through updated(), as are later changes to the image.
 */
#include "viewer/film/CPrintDoc.h"

#include "viewer/film/FilmSize.h"

namespace viewer {

CPrintDoc::CPrintDoc(FilmSession session) : session_(std::move(session)) {
    session_.stackFilms(extent().height());
}

QSize CPrintDoc::extent() const {
    return inFilmUnits(session_.maxFilmExtent());
}

ImageBox* CPrintDoc::boxAt(QPoint point) {
    for (FilmBox& film : session_.filmBoxes())
        for (ImageBox& box : film.imageBoxes)
            if (box.rect.contains(point))
                return &box;
    return nullptr;
}

bool CPrintDoc::assign(QPoint point, CImageDoc* image) {
    ImageBox* box = boxAt(point);
    if (!box)
        return false;
    box->document = image;
    if (image) {
        // An image may be put into several boxes; the unique connection keeps one change from
        // being announced several times.
        connect(image, &CImageDoc::updated, this, &CPrintDoc::updated, Qt::UniqueConnection);
        connect(image, &CImageDoc::closing, this, &CPrintDoc::updated, Qt::UniqueConnection);
    }
    emit updated();
    return true;
}

} // namespace viewer
