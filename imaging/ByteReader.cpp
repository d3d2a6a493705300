/*
 * The unread tail in rest_ is the whole state: each read shortens it from the front, and results
 * are views into the caller's bytes.
 */
#include "imaging/ByteReader.h"

#include "imaging/ImageError.h"

#include <algorithm>

namespace imaging {

std::span<const std::byte> ByteReader::read(std::size_t count) {
    if (count > remaining())
        throw EndOfFile();
    const auto bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

std::optional<char> ByteReader::readChar() {
    if (rest_.empty())
        return std::nullopt;
    return static_cast<char>(read(1).front());
}

bool ByteReader::skipPast(std::byte value) {
    // Without a match the tail becomes empty, so readChar() finds nothing and the result is false.
    rest_ = {std::ranges::find(rest_, value), rest_.end()};
    return readChar().has_value();
}

std::string_view ByteReader::readLine() {
    if (rest_.empty())
        throw EndOfFile();
    std::string_view line(reinterpret_cast<const char*>(rest_.data()), rest_.size());
    line = line.substr(0, line.find('\n'));
    // A last line may lack its line feed, so the result does not matter: this then moves to the
    // end.
    skipPast(std::byte{'\n'});
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace imaging
