#pragma once

// The one place where the viewer makes characters of the texts that the library keeps as bytes. Where the
// library tells a delimiter from a byte within a character (dicom/core/CharacterCoding.h), this tells which
// characters the bytes stand for.

#include "dicom/core/CharacterCoding.h"
#include "dicom/core/StringValues.h"

#include <QString>

#include <span>
#include <string_view>
#include <vector>

namespace dicom {
class PN;
}

namespace viewer {

/// The character sets that a Specific Character Set names for the texts of a data set or a directory record:
/// one for the whole text (UTF-8, GB18030, GBK), or one ISO 2022 set for the bytes below 80 (G0) and one for
/// those from 80 up (G1), which escape sequences switch within a text where the terms are the ISO 2022 ones.
class CharacterSet {
public:
    /// None declared: a text is taken as UTF-8 where it is valid as that, and as Latin-1 otherwise.
    CharacterSet() = default;
    /// A first term that is empty stands for the default repertoire. One that is unknown, or ISO_IR 6 alone,
    /// leaves the text as if none were declared.
    explicit CharacterSet(std::span<const dicom::CS> specificCharacterSet);

    /// A byte that its set cannot decode becomes U+FFFD; nothing fails. Each value and each line starts
    /// again from the sets of the first term, or in the default repertoire where that names a set of
    /// two-byte characters.
    QString decode(std::string_view bytes) const;
    /// "family, given" of the group that the library shows; the group starts as a value does.
    QString decodeName(const dicom::PN& name) const;

    /// How the library splits these texts.
    dicom::CharacterCoding coding() const { return coding_; }

    /// What an ISO 2022 designation makes of the bytes of its half.
    enum class Graphic : char {
        None, ///< nothing designated: every byte of this half is undecodable
        Ascii,
        JisRoman,    ///< JIS X 0201 in G0: ASCII with a yen sign and an overline
        JisKatakana, ///< JIS X 0201 in G1
        JisX0208,
        JisX0212,
        KsX1001,
        Gb2312,
        Latin1, ///< ISO 8859-1, and the other parts of ISO 8859 below, in G1
        Latin2,
        Latin3,
        Latin4,
        Cyrillic,
        Arabic,
        Greek,
        Hebrew,
        Latin5,
        Latin9,
        Thai, ///< TIS 620
    };

    /// The sets of the two halves.
    struct Designations {
        Graphic g0 = Graphic::Ascii;
        Graphic g1 = Graphic::None;
    };

private:
    enum class Form : char { Undeclared, Utf8, Gb18030, Iso2022 };

    QString decodeIso2022(std::string_view bytes) const;

    Form form_ = Form::Undeclared;
    dicom::CharacterCoding coding_ = dicom::CharacterCoding::SingleByte;
    Designations initial_;
    /// What escape sequences designate follows from these (`dicom::designates`); where none is ISO 2022,
    /// they stand for themselves.
    std::vector<dicom::CS> terms_;
};

} // namespace viewer
