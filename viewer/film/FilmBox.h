#pragma once

#include "viewer/documents/CImageDoc.h"
#include "viewer/film/DisplayFormat.h"
#include "viewer/film/FilmAttributes.h"

#include <QPointer>

#include <vector>

namespace viewer {

/// The place of one image on a film.
struct ImageBox {
    FilmRect rect;
    QPointer<CImageDoc> document; ///< null while the box is empty, and again once the image is closed
};

/// One film. The format and the size decide how it looks; its other attributes are only recorded.
struct FilmBox {
    std::vector<ImageBox> imageBoxes;

    LongText imageDisplayFormat;
    CodeText annotationDisplayFormatId;
    CodeText filmOrientation;
    CodeText filmSizeId;
    CodeText magnificationType;
    CodeText smoothingType;
    std::uint16_t minDensity = 0;
    std::uint16_t maxDensity = 0;
    LongText configurationInformation;

    /// Replaces the image boxes by the empty ones of the format. If boxesOf() throws, there are none.
    void layOut(QSizeF inches);
};

} // namespace viewer
