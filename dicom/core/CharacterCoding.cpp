#include "dicom/core/CharacterCoding.h"

#include "dicom/core/StringValues.h"

#include <algorithm>

namespace dicom {
namespace {

constexpr unsigned char escape = 0x1B;

} // namespace

CharacterCoding codingOf(std::span<const CS> specificCharacterSet) {
    const auto names = [specificCharacterSet](std::string_view first, std::string_view second) {
        return std::ranges::any_of(specificCharacterSet,
                                   [&](const CS& term) { return term.text == first || term.text == second; });
    };
    if (names("GB18030", "GBK"))
        return CharacterCoding::Gb18030;
    if (names("ISO 2022 IR 87", "ISO 2022 IR 159"))
        return CharacterCoding::Iso2022Japanese;
    return CharacterCoding::SingleByte;
}

bool letsEscapesDesignate(std::span<const CS> specificCharacterSet) {
    return std::ranges::any_of(specificCharacterSet,
                               [](const CS& term) { return term.text.starts_with("ISO 2022 IR "); });
}

bool holdsUndeclaredEscape(std::string_view text, std::span<const CS> specificCharacterSet) {
    return text.find(static_cast<char>(escape)) != text.npos && !letsEscapesDesignate(specificCharacterSet);
}

std::size_t CharacterReader::next() {
    while (at_ < text_.size()) {
        if (beginsGbCharacter())
            at_ += gbCharacterLength();
        else if (coding_ == CharacterCoding::Iso2022Japanese &&
                 static_cast<unsigned char>(text_[at_]) == escape)
            readEscapeSequence();
        else if (inTwoByteSet_ && isGraphic(at_))
            at_ += isGraphic(at_ + 1) ? 2 : 1;
        else
            return at_++;
    }
    return text_.size();
}

std::size_t CharacterReader::nextOf(std::string_view characters) {
    std::size_t at = next();
    while (at < text_.size() && characters.find(text_[at]) == characters.npos)
        at = next();
    return at;
}

// Four bytes alternate between 81 to FE and a digit. A lead byte that nothing fits stands alone, and is no
// delimiter either.
std::size_t CharacterReader::gbCharacterLength() const {
    if (inRange(at_ + 1, 0x30, 0x39) && inRange(at_ + 2, 0x81, 0xFE) && inRange(at_ + 3, 0x30, 0x39))
        return 4;
    return inRange(at_ + 1, 0x40, 0x7E) || inRange(at_ + 1, 0x80, 0xFE) ? 2 : 1;
}

// ISO 2022 designates a set to G0 by ESC, intermediate bytes and a final byte: ESC $ B, ESC $ @ and
// ESC $ ( D a set of two-byte characters, ESC ( B and ESC ( J one of one-byte characters. While G0 holds a
// two-byte set, the bytes 21 to 7E come in pairs. The sets of G1 use the bytes from 80 up, which are no
// delimiters.
void CharacterReader::readEscapeSequence() {
    const std::size_t start = ++at_;
    while (inRange(at_, 0x20, 0x2F))
        ++at_;
    const std::string_view intermediates = text_.substr(start, at_ - start);
    // Without an intermediate byte it is no designation, and what follows stands for itself.
    if (intermediates.empty() || !inRange(at_, 0x30, 0x7E))
        return;
    ++at_;
    if (intermediates == "$" || intermediates == "$(")
        inTwoByteSet_ = true;
    else if (intermediates == "(")
        inTwoByteSet_ = false;
}

bool holdsAnyOf(std::string_view text, std::string_view characters, CharacterCoding coding) {
    return CharacterReader(text, coding).nextOf(characters) < text.size();
}

std::size_t countOf(std::string_view text, char character, CharacterCoding coding) {
    CharacterReader reader(text, coding);
    std::size_t count = 0;
    while (reader.nextOf({&character, 1}) < text.size())
        ++count;
    return count;
}

std::vector<std::string> splitAt(std::string_view text, char separator, CharacterCoding coding) {
    std::vector<std::string> parts;
    CharacterReader reader(text, coding);
    std::size_t start = 0;
    for (std::size_t end = reader.nextOf({&separator, 1});; end = reader.nextOf({&separator, 1})) {
        parts.emplace_back(text.substr(start, end - start));
        if (end == text.size())
            return parts;
        start = end + 1;
    }
}

bool holdsOnlyDefaultRepertoire(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return byte >= 0x20 && byte <= 0x7E; });
}

} // namespace dicom
