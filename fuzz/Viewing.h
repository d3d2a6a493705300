#pragma once

#include "dicom/core/DException.h"
#include "imaging/ImageError.h"
#include "tests/viewer/support/WithoutDisplay.h"

namespace fuzz {

/// Opens the file as a document and, unless it is refused, goes to its last frame and turns it.
template <class Document>
void view(const std::string& path) {
    test::startQtWithoutDisplay();
    Document document;
    try {
        document.OnOpenDocument(path);
    } catch (const dicom::DException&) {
        return;
    } catch (const imaging::ImageError&) {
        return;
    }
    document.showFrame(document.frameCount() - 1);
    document.rotateImageClockwise();
}

} // namespace fuzz
