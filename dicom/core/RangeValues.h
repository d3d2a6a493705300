#pragma once

#include "dicom/core/DException.h"
#include "dicom/core/ParsedValues.h"

namespace dicom {

inline constexpr std::string_view rangeDAplus = "-";
inline constexpr std::string_view rangeTMplus = "-";

enum class RangeKind {
    Single,  ///< from
    Between, ///< from-to
    UpTo,    ///< -to
    Onwards, ///< from-
};

/// A date or time as a query key. An empty key (`isEmpty`) has no bounds: it matches everything.
template <class Bound, class Rules>
class RangeVR : public Rules {
public:
    RangeVR() : RangeVR(Bound().text) {}
    RangeVR(const TextSource auto& source) : Rules(source) { parse(); }

    /// `first` is the only bound of every kind but Between.
    RangeVR(RangeKind shape, const Bound& first, const Bound& second = {})
        : RangeVR(join(shape, first.text, shape == RangeKind::Between ? second.text : first.text)) {}

    std::string toString() const { return join(kind, from.toString(), to.toString()); }

    Bound from;
    Bound to;
    RangeKind kind = RangeKind::Single;

private:
    static std::string join(RangeKind shape, const std::string& lower, const std::string& upper) {
        switch (shape) {
        case RangeKind::Single:
            return lower;
        case RangeKind::Between:
            return lower + "-" + upper;
        case RangeKind::UpTo:
            return "-" + upper;
        case RangeKind::Onwards:
            return lower + "-";
        }
        return "invalid date range";
    }

    /// Each bound has to name a real date or time: the rules of a value let any digits pass, and a
    /// database would refuse an impossible date but match nothing to an impossible time. A bound that a
    /// hyphen leaves empty is refused for every kind of bound, so that a lone hyphen is no key, whether its
    /// empty bound would be a date, which its own rules refuse, or a time, which they allow.
    static Bound boundOf(std::string_view part) {
        Bound bound(part);
        if (bound.isEmpty)
            throw DVREncodingException("a range with no bound beside its hyphen");
        if (!bound.isPossible())
            throw DVREncodingException("a bound that names no real date or time");
        return bound;
    }

    void parse() final {
        const std::string_view range = this->text;
        const auto hyphen = range.find('-');
        if (hyphen == range.npos) {
            kind = RangeKind::Single;
            from = range.empty() ? Bound() : boundOf(range);
        } else if (hyphen == 0) {
            kind = RangeKind::UpTo;
            to = boundOf(range.substr(1));
        } else if (hyphen == range.size() - 1) {
            kind = RangeKind::Onwards;
            from = boundOf(range.substr(0, hyphen));
        } else {
            kind = RangeKind::Between;
            from = boundOf(range.substr(0, hyphen));
            to = boundOf(range.substr(hyphen + 1));
        }
    }
};

using rangeDA = RangeVR<DA, BoundedStringVR<18, IgnoreTSpaces, CharRepDigitPlus<rangeDAplus>>>;
using rangeTM = RangeVR<TM, BoundedStringVR<14, IgnoreTSpaces, CharRepDigitPlus<rangeTMplus>>>;

} // namespace dicom
