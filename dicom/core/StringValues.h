#pragma once

// The value representations that are plain text. Those with parts are in ParsedValues.h.

#include "dicom/core/CharacterCoding.h"
#include "dicom/core/StringVR.h"

namespace dicom {

inline constexpr std::string_view AEminus = "\n\f\r\x16";
inline constexpr std::string_view CSplus = " _";
inline constexpr std::string_view DSplus = "+-Ee.";
// A NUL can only pad a text: within one, it would end it in the data source.
inline constexpr std::string_view LOminus{"\\\n\f\r\0", 5};
inline constexpr std::string_view SHminus{"\\\n\f\r\0", 5};
inline constexpr std::string_view UIplus = ".";

/// Application entity title.
struct AE : BoundedStringVR<16, IgnoreLTSpaces, CharRepDefMinus<AEminus>> {
    using GenericStringVR::GenericStringVR;

    /// Whether every peer can send and compare the title: it is of the default repertoire, and holds no
    /// backslash. A title that this system answers to or lists holds to it; one that it reads need not.
    static bool isPortable(std::string_view text) {
        return holdsOnlyDefaultRepertoire(text) && text.find('\\') == text.npos;
    }
};

/// Code string.
struct CS : BoundedStringVR<16, IgnoreLTSpaces, CharRepAlphaNumPlus<CSplus>> {
    using GenericStringVR::GenericStringVR;
};

/// Decimal string.
struct DS : BoundedStringVR<16, IgnoreLTSpaces, CharRepDigitPlus<DSplus>> {
    using GenericStringVR::GenericStringVR;
    DS() : GenericStringVR("0") {}
};

/// Integer string.
struct IS : BoundedStringVR<12, IgnoreLTSpaces, Int32Range> {
    using GenericStringVR::GenericStringVR;
    IS() : GenericStringVR("0") {}
};

/// Long string.
struct LO : BoundedStringVR<64, IgnoreLTSpaces, CharRepDefMinus<LOminus>> {
    using GenericStringVR::GenericStringVR;
};

/// Long text, held to the bound of a short one.
struct LT : BoundedStringVR<1024, IgnoreTSpaces, CharRepDef> {
    using GenericStringVR::GenericStringVR;
};

/// Short string.
struct SH : BoundedStringVR<16, IgnoreLTSpaces, CharRepDefMinus<SHminus>> {
    using GenericStringVR::GenericStringVR;
};

/// Short text.
struct ST : BoundedStringVR<1024, IgnoreTSpaces, CharRepDef> {
    using GenericStringVR::GenericStringVR;
};

/// Unique identifier. One that is read is taken as it stands, of digits and dots.
struct UI : BoundedStringVR<64, IgnoreTNull, CharRepDigitPlus<UIplus>, '\0'> {
    using GenericStringVR::GenericStringVR;

    /// Whether each component of the text, between its dots, is 0 or a number that begins with 1 to 9, as
    /// in a UID that every peer takes. Those that this system makes hold to it.
    static constexpr bool hasSoundComponents(std::string_view text) {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        for (std::size_t start = 0;;) {
            const std::size_t end = std::min(text.find('.', start), text.size());
            const std::string_view component = text.substr(start, end - start);
            if (component.empty() || (component.size() > 1 && component.front() == '0') ||
                !std::ranges::all_of(component, isDigit))
                return false;
            if (end == text.size())
                return true;
            start = end + 1;
        }
    }
};

} // namespace dicom
