#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace imaging {

/// Reads through bytes that the caller keeps alive.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : rest_(bytes) {}
    explicit ByteReader(std::string_view text) : rest_(std::as_bytes(std::span(text))) {}

    std::size_t remaining() const { return rest_.size(); }

    /// The next `count` bytes. Throws EndOfFile, and stays where it is, if there are fewer.
    std::span<const std::byte> read(std::size_t count);

    /// The next byte, or nothing at the end.
    std::optional<char> readChar();

    /// Moves past the next byte of this value. Without one it moves to the end and returns false.
    bool skipPast(std::byte value);

    /// The text up to the next line feed or the end, without its LF or CR LF. Throws EndOfFile at the end.
    std::string_view readLine();

private:
    std::span<const std::byte> rest_;
};

} // namespace imaging
