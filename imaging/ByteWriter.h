/*
 * Appends bytes and text to one growing vector. A later write may move the buffer, which ends the
 * use of a span from bytes().
 */
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace imaging {

/// Collects bytes in memory.
class ByteWriter {
public:
    void write(std::span<const std::byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void write(std::string_view text) { write(std::as_bytes(std::span(text))); }

    std::span<const std::byte> bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
};

} // namespace imaging
