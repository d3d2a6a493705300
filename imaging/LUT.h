#pragma once

#include "imaging/Pixel.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace imaging {

/// The base of the filters that treat each pixel on its own.
class pixelwise_filter {
public:
    virtual ~pixelwise_filter() = default;
};

/// A lookup table with an entry for every value of a gray pixel, all zero at first. Copies share the
/// entries, which live as long as any of them.
template <class Pixel>
class LUT : public pixelwise_filter {
public:
    using Entry = typename Pixel::Channel;
    static constexpr std::size_t size = std::size_t{1} << 8 * sizeof(Entry);

    /// A signed value is found at its bit pattern: -1 is the last entry.
    Entry& operator[](int value) { return (*table_)[static_cast<Entry>(value)]; }
    Entry operator[](int value) const { return (*table_)[static_cast<Entry>(value)]; }

    std::span<Entry, size> entries() { return *table_; }
    std::span<const Entry, size> entries() const { return *table_; }

private:
    std::shared_ptr<std::array<Entry, size>> table_ = std::make_shared<std::array<Entry, size>>();
};

/// A table whose entries were computed from a window's centre and width.
template <class Pixel>
class WindowLevel : public LUT<Pixel> {};

} // namespace imaging
