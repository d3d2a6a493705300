#include "dicom/core/CharacterCoding.h"

#include "dicom/core/StringValues.h"

#include <algorithm>
#include <array>

namespace dicom {
namespace {

constexpr unsigned char escape = 0x1B;

/// A set of two-byte characters that ISO 2022 designates: the bytes after ESC that designate it, the term
/// that names it, and for a set of G0 the coding in which the bytes below 80 are read in pairs once it is
/// designated.
struct TwoByteSet {
    std::string_view sequence;
    std::string_view term;
    CharacterCoding inG0;
};

constexpr std::array twoByteSets{
    TwoByteSet{"$B", "ISO 2022 IR 87", CharacterCoding::Iso2022JisX0208},
    TwoByteSet{"$@", "ISO 2022 IR 87", CharacterCoding::Iso2022JisX0208},
    TwoByteSet{"$(D", "ISO 2022 IR 159", CharacterCoding::Iso2022JisX0212},
    TwoByteSet{"$)C", "ISO 2022 IR 149", CharacterCoding::SingleByte},
    TwoByteSet{"$)A", "ISO 2022 IR 58", CharacterCoding::SingleByte},
};

unsigned bitsOf(CharacterCoding coding) {
    return static_cast<unsigned>(coding);
}

bool readsIso2022(CharacterCoding coding) {
    return (bitsOf(coding) & bitsOf(CharacterCoding::Iso2022Japanese)) != 0;
}

bool inRange(std::string_view text, std::size_t at, unsigned char low, unsigned char high) {
    return at < text.size() && static_cast<unsigned char>(text[at]) >= low &&
           static_cast<unsigned char>(text[at]) <= high;
}

bool names(std::span<const CS> specificCharacterSet, std::string_view name) {
    return std::ranges::any_of(specificCharacterSet, [name](const CS& term) { return term.text == name; });
}

// ESC ( and ESC $ ( designate to G0, and so does ESC $ with a final byte alone.
bool designatesToG0(std::string_view sequence) {
    return sequence.starts_with('(') || sequence.starts_with("$(") ||
           (sequence.starts_with('$') && sequence.size() == 2);
}

} // namespace

CharacterCoding codingOf(std::span<const CS> specificCharacterSet) {
    if (names(specificCharacterSet, "GB18030") || names(specificCharacterSet, "GBK"))
        return CharacterCoding::Gb18030;
    unsigned coding = bitsOf(CharacterCoding::SingleByte);
    for (const TwoByteSet& set : twoByteSets)
        if (designates(set.sequence, specificCharacterSet))
            coding |= bitsOf(set.inG0);
    return static_cast<CharacterCoding>(coding);
}

std::string_view escapeSequenceAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (inRange(text, end, 0x20, 0x2F))
        ++end;
    // Without an intermediate byte it is no designation.
    if (end == at + 1 || !inRange(text, end, 0x30, 0x7E))
        return {};
    return text.substr(at + 1, end - at);
}

bool letsEscapesDesignate(std::span<const CS> specificCharacterSet) {
    return std::ranges::any_of(specificCharacterSet,
                               [](const CS& term) { return term.text.starts_with("ISO 2022 IR "); });
}

bool designates(std::string_view sequence, std::span<const CS> specificCharacterSet) {
    if (!letsEscapesDesignate(specificCharacterSet))
        return false;
    if (!sequence.starts_with('$'))
        return true;
    return std::ranges::any_of(twoByteSets, [&](const TwoByteSet& set) {
        return set.sequence == sequence && names(specificCharacterSet, set.term);
    });
}

bool holdsUndeclaredEscape(std::string_view text, std::span<const CS> specificCharacterSet) {
    for (std::size_t at = text.find(static_cast<char>(escape)); at != text.npos;
         at = text.find(static_cast<char>(escape), at + 1))
        if (!designates(escapeSequenceAt(text, at), specificCharacterSet))
            return true;
    return false;
}

bool CharacterReader::inRange(std::size_t at, unsigned char low, unsigned char high) const {
    return dicom::inRange(text_, at, low, high);
}

std::size_t CharacterReader::next() {
    while (at_ < text_.size()) {
        if (beginsGbCharacter())
            at_ += gbCharacterLength();
        else if (readsIso2022(coding_) && static_cast<unsigned char>(text_[at_]) == escape)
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
// set of two-byte characters that the coding names, the bytes 21 to 7E come in pairs; after any other
// designation to G0 they stand for themselves. The sets of G1 use the bytes from 80 up, which are no
// delimiters.
void CharacterReader::readEscapeSequence() {
    const std::string_view sequence = escapeSequenceAt(text_, at_++);
    at_ += sequence.size();
    if (!designatesToG0(sequence))
        return;
    inTwoByteSet_ = std::ranges::any_of(twoByteSets, [&](const TwoByteSet& set) {
        return set.sequence == sequence && (bitsOf(set.inG0) & bitsOf(coding_)) != 0;
    });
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
