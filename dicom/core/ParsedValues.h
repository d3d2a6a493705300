#pragma once

// The value representations that keep the parts of their text as fields.

#include "dicom/core/CharacterCoding.h"
#include "dicom/core/StringVR.h"

#include <concepts>
#include <ctime>
#include <vector>

namespace dicom {

inline constexpr std::string_view ASplus = "DWMY";
inline constexpr std::string_view DAplus;
// A name of several values is a list of PN, so a backslash that stands for itself in one would make two of
// it.
inline constexpr std::string_view PNminus{"\\\n\f\r\0", 5};
inline constexpr std::string_view TMplus = ".";

/// A literal, a std::string or a std::string_view.
template <class Source>
concept TextSource = std::convertible_to<const Source&, std::string_view>;

/// Age: three digits and the letter of their unit.
class AS : public FixedStringVR<4, CharRepDigitPlus<ASplus>> {
public:
    enum class Unit { Days, Weeks, Months, Years };

    AS() : AS("000D") {}
    AS(const TextSource auto& source) : GenericStringVR(source) { parse(); }

    /// "35 years"
    std::string toString() const;

    Unit unit = Unit::Days;
    int number = 0;

private:
    void parse() final;
};

/// Date: YYYYMMDD. Any eight digits pass.
class DA : public FixedStringVR<8, CharRepDigitPlus<DAplus>> {
public:
    DA() : DA("19720101") {}
    DA(const TextSource auto& source) : GenericStringVR(source) { parse(); }

    /// "31/Dec/1999"
    std::string toString() const;

    /// The start of the day, in local time.
    std::time_t toCTime() const;

    /// Whether the fields name a day of the calendar from the year 1 on (isRealDate).
    bool isPossible() const;

    int year = 0;
    int month = 0;
    int day = 0;

private:
    void parse() final;
};

/// Time: HHMMSS.FFFFFF, which may stop after any part. The fields drop the fraction.
class TM : public BoundedStringVR<16, IgnoreTSpaces, CharRepDigitPlus<TMplus>> {
public:
    TM() : TM("000000") {}
    TM(const TextSource auto& source) : GenericStringVR(source) { parse(); }

    /// "9:30:0"
    std::string toString() const;

    /// Whether the fields name a time of day: 23:59:60 is the last, a leap second.
    bool isPossible() const;

    int hour = 0;
    int minute = 0;
    int second = 0;

private:
    void parse() final;
};

/// Person name: component groups separated by "=", which spell the name in letters, in ideographs and
/// phonetically, each family^given^middle^prefix^suffix. A byte within a character, as `coding` reads the
/// text, is never a delimiter.
class PN : public BoundedStringVR<320, IgnoreTSpaces, CharRepDefMinus<PNminus>> {
public:
    struct Group {
        /// Whether the family or the given name is more than blanks.
        bool holdsName() const;

        std::string family;
        std::string given;

        friend bool operator==(const Group&, const Group&) = default;
    };

    PN() = default;
    /// `coding` is that of the data set or identifier that the name comes in: it splits the text.
    PN(const TextSource auto& source, CharacterCoding coding = CharacterCoding::SingleByte)
        : GenericStringVR(std::string_view(source), coding), coding_(coding) {
        parse();
    }

    /// A name as a row of the data source holds it, which an earlier version may have entered by other
    /// rules: those of a name are for what is stored and for keys. It is split, but neither checked nor
    /// changed.
    static PN asHeld(std::string_view text, CharacterCoding coding);

    /// Those of the first group.
    std::string familyName() const;
    std::string givenName() const;

    /// "family, given" of the first group that holds a name, or of the first group if none does.
    std::string toString() const;

    /// In the order of the text, the first included. There is always one.
    std::vector<Group> groups = std::vector<Group>(1);

private:
    void parse() final;

    CharacterCoding coding_ = CharacterCoding::SingleByte;
};

} // namespace dicom
