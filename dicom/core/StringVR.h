#pragma once

#include "dicom/core/StringPolicies.h"

#include <compare>
#include <string>

namespace dicom {

class VR {};
class AtomicVR : public VR {};

/// A text value. Values compare by their text alone, byte by byte.
class StringVR : public AtomicVR {
public:
    const std::string& value() const { return text; }

    /// The form shown in dumps. Dates, times, ages and names have their own.
    std::string toString() const { return text; }

    friend bool operator==(const StringVR& a, const StringVR& b) { return a.text == b.text; }
    friend auto operator<=>(const StringVR& a, const StringVR& b) { return a.text <=> b.text; }

    /// The length last offered was 0, or nothing was left of the text last checked once its padding was
    /// dropped. A default value is not flagged, whatever its text.
    bool isEmpty = false;
    /// Without its padding, once checked.
    std::string text;

protected:
    [[noreturn]] static void refuseLength(std::size_t bound);
    [[noreturn]] static void refuseRepertoire();
};

/// A text value with the rules of one value representation. Construction from text checks them and
/// throws DVREncodingException; copying never checks.
template <class Size, class LengthCheck, class Ignore, class Repertoire, class Padder>
class GenericStringVR : public StringVR {
public:
    static constexpr char padding = Padder::character;
    /// In bytes, padding included.
    static constexpr std::size_t maxLength = Size::maxLength();

    GenericStringVR() = default;
    /// `coding` is that of the data set, identifier or row that the text comes from. Constants and settings
    /// are in the default repertoire.
    GenericStringVR(const char* source, CharacterCoding coding = CharacterCoding::SingleByte)
        : GenericStringVR(std::string_view(source), coding) {}
    GenericStringVR(const std::string& source, CharacterCoding coding = CharacterCoding::SingleByte)
        : GenericStringVR(std::string_view(source), coding) {}
    GenericStringVR(std::string_view source, CharacterCoding coding = CharacterCoding::SingleByte) {
        text = source;
        check(coding);
    }

    GenericStringVR(const GenericStringVR&) = default;
    GenericStringVR(GenericStringVR&&) noexcept = default;
    GenericStringVR& operator=(const GenericStringVR&) = default;
    GenericStringVR& operator=(GenericStringVR&&) noexcept = default;
    virtual ~GenericStringVR() = default;

    /// Whether a value of this many bytes, padding included, may be read.
    bool acceptsLength(std::size_t length) {
        isEmpty = length == 0;
        return LengthCheck::check(length);
    }

    /// Checks `text`, read in `coding`, strips its padding and brings the fields derived from it up to date.
    void validate(CharacterCoding coding) {
        check(coding);
        parse();
    }

protected:
    virtual void parse() {}

private:
    void check(CharacterCoding coding) {
        if (!acceptsLength(text.size()))
            refuseLength(Size::maxLength());
        Ignore::apply(text);
        isEmpty = text.empty();
        if (!passesRepertoire(coding))
            refuseRepertoire();
    }

    // Only a repertoire that takes characters beyond ASCII has to know how bytes make them up.
    bool passesRepertoire(CharacterCoding coding) const {
        if constexpr (requires { Repertoire::check(text, coding); })
            return Repertoire::check(text, coding);
        else
            return Repertoire::check(text);
    }
};

template <std::size_t N, class Ignore, class Repertoire, char Pad = ' '>
using BoundedStringVR = GenericStringVR<UBSize<N>, UBLenCheck<N>, Ignore, Repertoire, CharPadder<Pad>>;

template <std::size_t N, class Repertoire>
using FixedStringVR =
    GenericStringVR<FixedSize<N>, FixedLenCheck<N>, IgnoreNone, Repertoire, CharPadder<' '>>;

} // namespace dicom
