#include "imaging/Storage.h"

#include "imaging/ImageError.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace imaging {

namespace {

constexpr std::ptrdiff_t largestBuffer = std::numeric_limits<std::int32_t>::max();

} // namespace

Storage::Storage(StorageFlags flags, int bytesPerPixel, int width, int height, Fill fill)
    : flags_(flags), width_(width), height_(height), bytesPerRow_(std::ptrdiff_t{width} * bytesPerPixel) {
    const bool padded = has(flags, StorageFlags::EvenRows) && bytesPerRow_ % 2 != 0;
    if (padded)
        bytesPerRow_ += bytesPerPixel;
    if (width < 0 || height < 0 || bytesPerRow_ > largestBuffer / std::max(height, 1))
        throw ImageError("An image cannot be " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels");
    allocate(padded ? Fill::Zeros : fill);
}

Storage::Storage(const Storage& other)
    : CRefCount(other), flags_(other.flags_), width_(other.width_), height_(other.height_),
      bytesPerRow_(other.bytesPerRow_) {
    allocate(Fill::Unset);
    std::memcpy(buffer(), other.buffer(), byteCount());
}

void Storage::allocate(Fill fill) {
    // A large block from calloc takes no memory until it is written, so a size from a damaged file costs
    // nothing before its data is found wanting.
    const std::size_t size = std::max<std::size_t>(byteCount(), 1);
    buffer_.reset(static_cast<std::byte*>(fill == Fill::Zeros ? std::calloc(size, 1) : std::malloc(size)));
    if (!buffer_)
        throw std::bad_alloc();
}

} // namespace imaging
