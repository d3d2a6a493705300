#pragma once

// The value representations that are plain text. Those with parts are in ParsedValues.h.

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

/// Unique identifier.
struct UI : BoundedStringVR<64, IgnoreTNull, CharRepDigitPlus<UIplus>, '\0'> {
    using GenericStringVR::GenericStringVR;
};

} // namespace dicom
