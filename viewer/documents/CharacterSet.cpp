#include "viewer/documents/CharacterSet.h"

#include "dicom/core/ParsedValues.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace viewer {
namespace {

using Graphic = CharacterSet::Graphic;
using Designations = CharacterSet::Designations;

constexpr char escape = 0x1B;
constexpr unsigned char firstHighByte = 0x80;
constexpr char16_t firstGraphicOfG1 = 0xA0;
// EUC-JP puts these before a character of JIS X 0201 katakana and of JIS X 0212.
constexpr char eucKatakana = '\x8E';
constexpr char eucSupplementary = '\x8F';
constexpr QChar yen{0x00A5};
constexpr QChar overline{0x203E};

/// A term names its sets by the number of their registration, as "ISO_IR 100" or "ISO 2022 IR 100".
struct Registration {
    std::string_view number;
    Designations sets;
    bool singleByte = true;
};

constexpr std::array registrations{
    Registration{"6", {Graphic::Ascii, Graphic::None}},
    Registration{"100", {Graphic::Ascii, Graphic::Latin1}},
    Registration{"101", {Graphic::Ascii, Graphic::Latin2}},
    Registration{"109", {Graphic::Ascii, Graphic::Latin3}},
    Registration{"110", {Graphic::Ascii, Graphic::Latin4}},
    Registration{"144", {Graphic::Ascii, Graphic::Cyrillic}},
    Registration{"127", {Graphic::Ascii, Graphic::Arabic}},
    Registration{"126", {Graphic::Ascii, Graphic::Greek}},
    Registration{"138", {Graphic::Ascii, Graphic::Hebrew}},
    Registration{"148", {Graphic::Ascii, Graphic::Latin5}},
    Registration{"203", {Graphic::Ascii, Graphic::Latin9}},
    Registration{"166", {Graphic::Ascii, Graphic::Thai}},
    Registration{"13", {Graphic::JisRoman, Graphic::JisKatakana}},
    // Only an escape designates a set of two-byte characters, so a value begins in the default repertoire
    // where the first term names one.
    Registration{"87", {}, false},
    Registration{"159", {}, false},
    Registration{"149", {}, false},
    Registration{"58", {}, false},
};

constexpr std::string_view plainPrefix = "ISO_IR ";
constexpr std::string_view extensionPrefix = "ISO 2022 IR ";

const Registration* registrationOf(std::string_view term) {
    const bool plain = term.starts_with(plainPrefix);
    if (!plain && !term.starts_with(extensionPrefix))
        return nullptr;
    const std::string_view number = term.substr((plain ? plainPrefix : extensionPrefix).size());
    const auto* found = std::ranges::find(registrations, number, &Registration::number);
    // The sets of two-byte characters come only with escape sequences.
    return found == registrations.end() || (plain && !found->singleByte) ? nullptr : found;
}

/// An escape sequence of a set of one-byte characters, without its ESC, and what it designates to the half
/// that the sequence names. Those of the sets of two-byte characters, and the terms that let them count, are
/// the library's.
struct Designation {
    std::string_view sequence;
    Graphic set;
};

constexpr std::array oneByteDesignations{
    Designation{"(B", Graphic::Ascii},       Designation{"(J", Graphic::JisRoman},
    Designation{")I", Graphic::JisKatakana}, Designation{"-A", Graphic::Latin1},
    Designation{"-B", Graphic::Latin2},      Designation{"-C", Graphic::Latin3},
    Designation{"-D", Graphic::Latin4},      Designation{"-L", Graphic::Cyrillic},
    Designation{"-G", Graphic::Arabic},      Designation{"-F", Graphic::Greek},
    Designation{"-H", Graphic::Hebrew},      Designation{"-M", Graphic::Latin5},
    Designation{"-b", Graphic::Latin9},      Designation{"-T", Graphic::Thai},
};

Graphic graphicOf(dicom::TwoByteSet set) {
    switch (set) {
    case dicom::TwoByteSet::JisX0208:
        return Graphic::JisX0208;
    case dicom::TwoByteSet::JisX0212:
        return Graphic::JisX0212;
    case dicom::TwoByteSet::KsX1001:
        return Graphic::KsX1001;
    case dicom::TwoByteSet::Gb2312:
        return Graphic::Gb2312;
    }
    return Graphic::None;
}

/// The decoder that reads a set's bytes, once each is given `prefix` and, in G0, its high bit.
struct Decoding {
    const char* codec;
    int width = 1;
    char prefix = 0;
};

Decoding decodingOf(Graphic set) {
    switch (set) {
    case Graphic::JisKatakana:
        return {"EUC-JP", 1, eucKatakana};
    case Graphic::JisX0208:
        return {"EUC-JP", 2};
    case Graphic::JisX0212:
        return {"EUC-JP", 2, eucSupplementary};
    case Graphic::KsX1001:
        return {"EUC-KR", 2};
    case Graphic::Gb2312:
        return {"GB2312", 2};
    case Graphic::Latin1:
        return {"ISO-8859-1"};
    case Graphic::Latin2:
        return {"ISO-8859-2"};
    case Graphic::Latin3:
        return {"ISO-8859-3"};
    case Graphic::Latin4:
        return {"ISO-8859-4"};
    case Graphic::Cyrillic:
        return {"ISO-8859-5"};
    case Graphic::Arabic:
        return {"ISO-8859-6"};
    case Graphic::Greek:
        return {"ISO-8859-7"};
    case Graphic::Hebrew:
        return {"ISO-8859-8"};
    case Graphic::Latin5:
        return {"ISO-8859-9"};
    case Graphic::Latin9:
        return {"ISO-8859-15"};
    case Graphic::Thai:
        return {"ISO-8859-11"}; // TIS 620, where the bytes that it leaves out are undecodable
    default:
        return {nullptr};
    }
}

bool isGraphic(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7E;
}

bool isTwoByte(Graphic set) {
    return decodingOf(set).width == 2;
}

QString undecodable(std::size_t count) {
    return QString(qsizetype(count), QChar::ReplacementCharacter);
}

QString decodeWith(const char* codec, std::string_view bytes) {
    QStringDecoder decoder(codec, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return undecodable(bytes.size());
    // A character left incomplete at the end would be dropped without a byte after it.
    QString text = decoder(QByteArray(bytes.data(), qsizetype(bytes.size())) + '\n');
    text.chop(1);
    return text;
}

/// The bytes of one set, of whole characters, as they stand in the text.
QString decodeRun(Graphic set, std::string_view run) {
    switch (set) {
    case Graphic::None:
        return undecodable(run.size());
    case Graphic::Ascii:
        return QString::fromLatin1(QByteArrayView(run));
    case Graphic::JisRoman: {
        QString text = QString::fromLatin1(QByteArrayView(run));
        return text.replace('\\', yen).replace('~', overline);
    }
    default:
        break;
    }
    const Decoding decoding = decodingOf(set);
    std::string coded;
    for (std::size_t at = 0; at < run.size(); at += decoding.width) {
        if (decoding.prefix)
            coded += decoding.prefix;
        for (const char byte : run.substr(at, decoding.width))
            coded += char(byte | firstHighByte);
    }
    // Where the decoders find no character they put a control character, or one for private use. None of
    // these sets holds either.
    QString text = decodeWith(decoding.codec, coded);
    for (QChar& character : text)
        if (character.unicode() < firstGraphicOfG1 || character.category() == QChar::Other_PrivateUse)
            character = QChar::ReplacementCharacter;
    return text;
}

/// The state of one value or line, from its first byte on.
class Iso2022Reader {
public:
    Iso2022Reader(std::string_view text, Designations sets, std::span<const dicom::CS> terms)
        : text_(text), sets_(sets), terms_(terms) {}

    QString read() {
        const bool switches = dicom::letsEscapesDesignate(terms_);
        while (at_ < text_.size()) {
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (switches && byte == escape)
                readEscapeSequence();
            else if (byte >= firstHighByte)
                take(sets_.g1, 1);
            else if (!isGraphic(byte))
                take(Graphic::Ascii, 1);
            else if (!isTwoByte(sets_.g0))
                take(sets_.g0, 1);
            else if (at_ + 1 < text_.size() && isGraphic(text_[at_ + 1]))
                take(sets_.g0, 2);
            else
                takeUndecodable(1);
        }
        flush();
        return shown_;
    }

private:
    void take(Graphic set, std::size_t count) {
        if (set != runSet_)
            flush();
        runSet_ = set;
        at_ += count;
    }

    void takeUndecodable(std::size_t count) {
        flush();
        shown_ += undecodable(count);
        at_ += count;
        runStart_ = at_;
    }

    void flush() {
        if (at_ > runStart_)
            shown_ += decodeRun(runSet_, text_.substr(runStart_, at_ - runStart_));
        runStart_ = at_;
    }

    // A designation that the terms do not let count leaves its half as one that is not known: the library
    // reads its bytes one by one, which stand for no character of the set that the writer meant.
    void readEscapeSequence() {
        flush();
        const std::string_view sequence = dicom::escapeSequenceAt(text_, at_);
        if (sequence.empty())
            return takeUndecodable(1);
        if (Graphic* half = halfNamedBy(sequence))
            *half = designatedBy(sequence);
        at_ = runStart_ = at_ + 1 + sequence.size();
    }

    Graphic designatedBy(std::string_view sequence) const {
        if (!dicom::designates(sequence, terms_))
            return Graphic::None;
        if (const auto set = dicom::twoByteSetDesignatedBy(sequence, terms_))
            return graphicOf(*set);
        const auto* known = std::ranges::find(oneByteDesignations, sequence, &Designation::sequence);
        return known == oneByteDesignations.end() ? Graphic::None : known->set;
    }

    // ESC ) and ESC - designate to G1, as ESC $ ) does.
    Graphic* halfNamedBy(std::string_view sequence) {
        if (dicom::designatesToG0(sequence))
            return &sets_.g0;
        const std::string_view intermediates = sequence.substr(sequence.starts_with('$') ? 1 : 0);
        if (intermediates.starts_with(')') || intermediates.starts_with('-'))
            return &sets_.g1;
        return nullptr;
    }

    std::string_view text_;
    Designations sets_;
    std::span<const dicom::CS> terms_;
    std::size_t at_ = 0;
    std::size_t runStart_ = 0;
    Graphic runSet_ = Graphic::Ascii;
    QString shown_;
};

/// The library's reading: UTF-8 where the bytes are valid as that, else Latin-1.
QString readableText(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes));
    return utf8.hasError() ? QString::fromLatin1(QByteArrayView(bytes)) : text;
}

bool endsAValueOrLine(char byte) {
    return byte == '\\' || byte == '\n' || byte == '\r' || byte == '\f';
}

} // namespace

CharacterSet::CharacterSet(std::span<const dicom::CS> specificCharacterSet)
    : coding_(dicom::codingOf(specificCharacterSet)),
      terms_(specificCharacterSet.begin(), specificCharacterSet.end()) {
    if (specificCharacterSet.empty())
        return;
    const std::string_view first = specificCharacterSet.front().text;
    if (first == "ISO_IR 192") {
        form_ = Form::Utf8;
        return;
    }
    if (first == "GB18030" || first == "GBK") {
        form_ = Form::Gb18030;
        return;
    }
    const Registration* registration = first.empty() ? &registrations.front() : registrationOf(first);
    // The default repertoire alone reads the same either way; where it is broken, the usual reading helps.
    if (!registration || (registration == &registrations.front() && specificCharacterSet.size() == 1))
        return;
    form_ = Form::Iso2022;
    initial_ = registration->sets;
}

QString CharacterSet::decode(std::string_view bytes) const {
    switch (form_) {
    case Form::Undeclared:
        return readableText(bytes);
    case Form::Utf8:
        return QString::fromUtf8(QByteArrayView(bytes));
    case Form::Gb18030:
        return decodeWith("GB18030", bytes);
    case Form::Iso2022:
        break;
    }
    // After a delimiter of values or of lines the sets in force are those that a value begins in, and the
    // library tells which bytes are such delimiters.
    QString text;
    dicom::CharacterReader reader(bytes, coding_);
    std::size_t start = 0;
    for (std::size_t at = reader.next(); at < bytes.size(); at = reader.next()) {
        if (endsAValueOrLine(bytes[at])) {
            text += decodeIso2022(bytes.substr(start, at + 1 - start));
            start = at + 1;
        }
    }
    return text + decodeIso2022(bytes.substr(start));
}

QString CharacterSet::decodeName(const dicom::PN& name) const {
    return decode(name.toString());
}

QString CharacterSet::decodeIso2022(std::string_view bytes) const {
    return Iso2022Reader(bytes, initial_, terms_).read();
}

} // namespace viewer
