#include "dicom/core/CharacterCoding.h"

#include "dicom/core/StringValues.h"

#include <algorithm>
#include <array>

namespace dicom {
namespace {

constexpr unsigned char escape = 0x1B;

/// The terms under which escape sequences may designate a set of two-byte characters. The two Japanese sets
/// share theirs: the bytes of either are read in pairs wherever a term names one of them.
constexpr std::array japaneseTerms{std::string_view("ISO 2022 IR 87"), std::string_view("ISO 2022 IR 159")};
constexpr std::array koreanTerms{std::string_view("ISO 2022 IR 149")};
constexpr std::array chineseTerms{std::string_view("ISO 2022 IR 58")};

/// A set of two-byte characters that ISO 2022 designates: the bytes after ESC that designate it, the terms
/// that let them count, and the set.
struct TwoByteDesignation {
    std::string_view sequence;
    std::span<const std::string_view> terms;
    TwoByteSet set;
};

constexpr std::array twoByteDesignations{
    TwoByteDesignation{"$B", japaneseTerms, TwoByteSet::JisX0208},
    TwoByteDesignation{"$@", japaneseTerms, TwoByteSet::JisX0208},
    TwoByteDesignation{"$(D", japaneseTerms, TwoByteSet::JisX0212},
    TwoByteDesignation{"$)C", koreanTerms, TwoByteSet::KsX1001},
    TwoByteDesignation{"$)A", chineseTerms, TwoByteSet::Gb2312},
};

bool inRange(std::string_view text, std::size_t at, unsigned char low, unsigned char high) {
    return at < text.size() && static_cast<unsigned char>(text[at]) >= low &&
           static_cast<unsigned char>(text[at]) <= high;
}

bool namesAnyOf(std::span<const CS> specificCharacterSet, std::span<const std::string_view> names) {
    return std::ranges::any_of(specificCharacterSet, [names](const CS& term) {
        return std::ranges::find(names, term.text) != names.end();
    });
}

const TwoByteDesignation* twoByteDesignationOf(std::string_view sequence) {
    const auto* found = std::ranges::find(twoByteDesignations, sequence, &TwoByteDesignation::sequence);
    return found == twoByteDesignations.end() ? nullptr : found;
}

} // namespace

CharacterCoding codingOf(std::span<const CS> specificCharacterSet) {
    constexpr std::array gbTerms{std::string_view("GB18030"), std::string_view("GBK")};
    if (namesAnyOf(specificCharacterSet, gbTerms))
        return CharacterCoding::Gb18030;
    return namesAnyOf(specificCharacterSet, japaneseTerms) ? CharacterCoding::Iso2022Japanese
                                                           : CharacterCoding::SingleByte;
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

std::optional<TwoByteSet> twoByteSetDesignatedBy(std::string_view sequence,
                                                 std::span<const CS> specificCharacterSet) {
    const TwoByteDesignation* designation = twoByteDesignationOf(sequence);
    if (!designation || !namesAnyOf(specificCharacterSet, designation->terms))
        return std::nullopt;
    return designation->set;
}

bool designates(std::string_view sequence, std::span<const CS> specificCharacterSet) {
    if (!letsEscapesDesignate(specificCharacterSet))
        return false;
    return !sequence.starts_with('$') || twoByteSetDesignatedBy(sequence, specificCharacterSet).has_value();
}

bool designatesToG0(std::string_view sequence) {
    return sequence.starts_with('(') || sequence.starts_with("$(") ||
           (sequence.starts_with('$') && sequence.size() == 2);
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
// set of two-byte characters, the bytes 21 to 7E come in pairs; after any other designation to G0 they stand
// for themselves. The sets of G1 use the bytes from 80 up, which are no delimiters.
void CharacterReader::readEscapeSequence() {
    const std::string_view sequence = escapeSequenceAt(text_, at_++);
    at_ += sequence.size();
    if (designatesToG0(sequence))
        inTwoByteSet_ = twoByteDesignationOf(sequence) != nullptr;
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
