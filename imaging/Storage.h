#pragma once

#include "imaging/CRefPtr.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace imaging {

/// How an image lays out its rows, fixed when it is constructed.
enum class StorageFlags {
    None = 0,
    EvenRows = 1, ///< a row of an odd number of bytes is followed by one padding pixel
    BottomUp = 2, ///< the top row lies at the end of the buffer
};

constexpr StorageFlags operator|(StorageFlags left, StorageFlags right) {
    return static_cast<StorageFlags>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool has(StorageFlags flags, StorageFlags flag) {
    return (flags | flag) == flags;
}

/// What the pixels of a new storage hold. Padding is zero either way.
enum class Fill {
    Zeros,
    Unset, ///< for a caller that goes on to write every pixel
};

/// The one block that holds an image's pixels, and where each row lies in it. Row 0 is the top row.
class Storage final : public CRefCount {
public:
    /// Throws ImageError for a negative size and for one of 2 GiB or more.
    Storage(StorageFlags flags, int bytesPerPixel, int width, int height, Fill fill);
    Storage(const Storage& other);

    StorageFlags flags() const { return flags_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Padding included.
    std::ptrdiff_t bytesPerRow() const { return bytesPerRow_; }
    std::byte* buffer() const { return buffer_.get(); }

    std::byte* row(int index) const {
        return buffer() + bytesPerRow_ * (has(flags_, StorageFlags::BottomUp) ? height_ - 1 - index : index);
    }

private:
    struct Free {
        void operator()(std::byte* block) const { std::free(block); }
    };

    std::size_t byteCount() const { return static_cast<std::size_t>(bytesPerRow_ * height_); }
    void allocate(Fill fill);

    StorageFlags flags_;
    int width_;
    int height_;
    std::ptrdiff_t bytesPerRow_;
    std::unique_ptr<std::byte, Free> buffer_;
};

} // namespace imaging
