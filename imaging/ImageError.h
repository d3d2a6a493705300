#pragma once

#include <stdexcept>

namespace imaging {

/// Every failure of this library, except a lack of memory, which is std::bad_alloc.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The input ended before the image was full.
class EndOfFile : public ImageError {
public:
    EndOfFile() : ImageError("Unexpected end of file") {}
};

} // namespace imaging
