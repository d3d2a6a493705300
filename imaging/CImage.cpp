/*
 * Derives names and sizes from what the pixel types report.
 */
#include "imaging/CImage.h"

#include "imaging/ByteReader.h"

namespace imaging {

const char* CImage::colorModelName() const {
    switch (colorModel()) {
    case ColorModel::RGB:
        return "RGB";
    case ColorModel::BGR:
        return "BGR";
    case ColorModel::ARGB:
        return "ARGB";
    case ColorModel::Gray:
        break;
    }
    return "Gray";
}

std::size_t CImage::packedSize() const {
    // The cast comes first so that the whole product is formed in std::size_t, not int.
    return static_cast<std::size_t>(width()) * height() * bytesPerPixel();
}

void CImage::readRaw(ByteReader& reader) {
    // A short stream throws in read(), before copyFrom() can touch the image.
    copyFrom(reader.read(packedSize()));
}

} // namespace imaging
