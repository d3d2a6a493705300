#pragma once

// How the bytes of a text make up its characters, as far as telling a delimiter from a byte within a
// character goes. Nothing is converted: a text stays the bytes that arrived, and its lengths are in bytes.
//
// A delimiter, a wildcard or a separator of values or of list items is a character of one byte. Every rule
// that checks, splits or matches a text by such characters finds them here, in the text's own coding.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dicom {

struct CS;

/// Follows from the Specific Character Set of a data set, which its items share unless they name their own.
/// A text is read only in the set that it declares: bytes that would make characters of several bytes in
/// another set are characters of their own, as every reader in the declared set takes them.
enum class CharacterCoding : unsigned char {
    /// The default repertoire, ISO 8859, UTF-8, and the sets that ISO 2022 designates to G1: every byte below
    /// 80 stands for itself, an escape and what follows it too.
    SingleByte,
    /// ISO 2022 where a term names IR 87 or IR 159, whose sets of two-byte characters, JIS X 0208 and
    /// JIS X 0212, ISO 2022 designates to G0: a byte below 80 stands for itself, unless such a set has been
    /// designated.
    Iso2022Japanese,
    /// GB18030, and GBK, its subset: a byte from 81 to FE begins a character of two or four bytes, whose
    /// second byte may be that of "^" or "\".
    Gb18030,
};

/// That of a data set whose Specific Character Set holds these terms.
CharacterCoding codingOf(std::span<const CS> specificCharacterSet);

/// The bytes that follow the ESC at `at`, up to and including the final byte of its escape sequence
/// (intermediate bytes from 20 to 2F, then one from 30 to 7E); empty where no such sequence follows it.
std::string_view escapeSequenceAt(std::string_view text, std::size_t at);

/// Whether escape sequences may designate sets at all in a text of these terms: where one of them names an
/// ISO 2022 set. Elsewhere an escape designates nothing, and stands for itself.
bool letsEscapesDesignate(std::span<const CS> specificCharacterSet);

/// The sets of two-byte characters that ISO 2022 designates by an escape sequence whose first byte is "$".
enum class TwoByteSet : unsigned char { JisX0208, JisX0212, KsX1001, Gb2312 };

/// The set of two-byte characters that an escape sequence, as `escapeSequenceAt` gives it, designates in a
/// text of these terms, if it designates one there. The sequences and the terms that let them count:
/// ESC $ B and ESC $ @ (JIS X 0208) and ESC $ ( D (JIS X 0212) where a term names "ISO 2022 IR 87" or
/// "ISO 2022 IR 159", which share one reading in pairs; ESC $ ) C (KS X 1001) under "ISO 2022 IR 149";
/// ESC $ ) A (GB 2312) under "ISO 2022 IR 58". Elsewhere the bytes after it are read one by one, as the set
/// that the terms name reads them.
std::optional<TwoByteSet> twoByteSetDesignatedBy(std::string_view sequence,
                                                 std::span<const CS> specificCharacterSet);

/// Whether an escape sequence, as `escapeSequenceAt` gives it, designates its set in a text of these terms:
/// one of a set of one-byte characters wherever escapes may designate, one of a set of two-byte
/// characters where `twoByteSetDesignatedBy` finds its set.
bool designates(std::string_view sequence, std::span<const CS> specificCharacterSet);

/// Whether the sequence, as `escapeSequenceAt` gives it, designates a set to G0, the bytes below 80: as
/// ESC ( and ESC $ ( do, and ESC $ with a final byte alone.
bool designatesToG0(std::string_view sequence);

/// Whether the text holds an escape where its Specific Character Set, of these terms, allows none, or one
/// that designates a set of two-byte characters that no term names: what such a text means cannot be told.
bool holdsUndeclaredEscape(std::string_view text, std::span<const CS> specificCharacterSet);

/// Walks a text character by character, forward only.
class CharacterReader {
public:
    CharacterReader(std::string_view text, CharacterCoding coding) : text_(text), coding_(coding) {}

    /// The position of the next byte that stands for itself, or the end of the text.
    std::size_t next();

    /// The position of the next byte that stands for itself and is one of `characters`, or the end of the
    /// text.
    std::size_t nextOf(std::string_view characters);

private:
    bool inRange(std::size_t at, unsigned char low, unsigned char high) const;

    bool isGraphic(std::size_t at) const { return inRange(at, 0x21, 0x7E); }
    bool beginsGbCharacter() const { return coding_ == CharacterCoding::Gb18030 && inRange(at_, 0x81, 0xFE); }
    std::size_t gbCharacterLength() const;
    void readEscapeSequence();

    std::string_view text_;
    CharacterCoding coding_;
    std::size_t at_ = 0;
    bool inTwoByteSet_ = false;
};

/// Whether one of `characters` stands for itself somewhere in the text.
bool holdsAnyOf(std::string_view text, std::string_view characters, CharacterCoding coding);

/// How many times `character` stands for itself in the text.
std::size_t countOf(std::string_view text, char character, CharacterCoding coding);

/// The parts between the bytes that are `separator` and stand for themselves. Empty parts count, so there
/// is always at least one.
std::vector<std::string> splitAt(std::string_view text, char separator, CharacterCoding coding);

/// Whether every byte of the text is a character of the default repertoire, 20 to 7E, which leaves out ESC:
/// such a text reads the same in every character set.
bool holdsOnlyDefaultRepertoire(std::string_view text);

} // namespace dicom
