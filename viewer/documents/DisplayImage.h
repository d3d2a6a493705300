#pragma once

#include "imaging/Image.h"
#include "viewer/documents/Window.h"

#include <QImage>

#include <variant>

namespace viewer {

/// The picture that the views draw, in the kind of pixel that suits the screen. Its buffer is used again
/// for as long as the size stays.
class DisplayImage {
public:
    explicit DisplayImage(int bitsPerPixel = screenBitsPerPixel());

    static int screenBitsPerPixel();

    /// These two keep one byte of each channel.
    void buildDisplayImageLowByte(const imaging::CImage& source, bool inverted);
    void buildDisplayImageHighByte(const imaging::CImage& source, bool inverted);
    void buildDisplayImageWindowed(const imaging::CImage& source, const WindowTable& table);

    /// Borrows the pixels, and so is valid only until they are next built.
    QImage picture() const;

private:
    void finishConversion(bool inverted);

    std::variant<imaging::Image<imaging::ARGB<imaging::uint8>>,
                 imaging::Image<imaging::RGB<imaging::uint8>>,
                 imaging::Image<imaging::Gray<imaging::uint8>>>
        image_;
};

} // namespace viewer
