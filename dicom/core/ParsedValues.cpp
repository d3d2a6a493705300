#include "dicom/core/ParsedValues.h"

#include "dicom/core/Text.h"

#include <algorithm>
#include <array>

namespace dicom {
namespace {

// A field that the text does not reach is 0.
int field(std::string_view text, std::size_t position, std::size_t width) {
    return position < text.size() ? stringToInt(text.substr(position, width)) : 0;
}

std::string monthName(int month) {
    constexpr std::array names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= std::ssize(names) ? names[month - 1] : "";
}

// ISO 2022 designates a set to G0 by ESC, intermediate bytes and a final byte: ESC $ B, ESC $ @ and
// ESC $ ( D a set of two-byte characters, ESC ( B and ESC ( J one of one-byte characters. While G0 holds a
// two-byte set, the bytes 21 to 7E come in pairs. The sets of G1 use the bytes from 80 up, which are no
// delimiters.
class Iso2022Reader {
public:
    explicit Iso2022Reader(std::string_view text) : text_(text) {}

    /// The position of the next byte that stands for itself, or the end of the text.
    std::size_t next() {
        while (at_ < text_.size()) {
            if (static_cast<unsigned char>(text_[at_]) == escape)
                readEscapeSequence();
            else if (inTwoByteSet_ && isGraphic(at_))
                at_ += isGraphic(at_ + 1) ? 2 : 1;
            else
                return at_++;
        }
        return text_.size();
    }

private:
    static constexpr unsigned char escape = 0x1B;

    bool inRange(std::size_t at, unsigned char low, unsigned char high) const {
        return at < text_.size() && static_cast<unsigned char>(text_[at]) >= low &&
               static_cast<unsigned char>(text_[at]) <= high;
    }

    bool isGraphic(std::size_t at) const { return inRange(at, 0x21, 0x7E); }

    void readEscapeSequence() {
        const std::size_t start = ++at_;
        while (inRange(at_, 0x20, 0x2F))
            ++at_;
        const std::string_view intermediates = text_.substr(start, at_ - start);
        // Without an intermediate byte it is no designation, and what follows stands for itself.
        if (intermediates.empty() || !inRange(at_, 0x30, 0x7E))
            return;
        ++at_;
        if (intermediates == "$" || intermediates == "$(")
            inTwoByteSet_ = true;
        else if (intermediates == "(")
            inTwoByteSet_ = false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool inTwoByteSet_ = false;
};

} // namespace

void AS::parse() {
    // The letters stand in ASplus in the order of the units.
    if (const auto letter = ASplus.find(text.back()); letter != ASplus.npos)
        unit = static_cast<Unit>(letter);
    number = field(text, 0, 3);
}

std::string AS::toString() const {
    constexpr std::array units{" days", " weeks", " months", " years"};
    return intToString(number) + units[static_cast<std::size_t>(unit)];
}

void DA::parse() {
    year = field(text, 0, 4);
    month = field(text, 4, 2);
    day = field(text, 6, 2);
}

std::string DA::toString() const {
    return intToString(day) + "/" + monthName(month) + "/" + intToString(year);
}

std::time_t DA::toCTime() const {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

void TM::parse() {
    hour = field(text, 0, 2);
    minute = field(text, 2, 2);
    second = field(text, 4, 2);
}

std::string TM::toString() const {
    return intToString(hour) + ":" + intToString(minute) + ":" + intToString(second);
}

void PN::parse() {
    groups.assign(1, {});
    std::size_t component = 0;
    std::size_t start = 0;
    const auto endComponent = [&](std::size_t end) {
        if (component < 2)
            (component == 0 ? groups.back().family : groups.back().given) = text.substr(start, end - start);
        start = end + 1;
    };
    Iso2022Reader reader(text);
    for (std::size_t at = reader.next(); at < text.size(); at = reader.next()) {
        if (text[at] == '^') {
            endComponent(at);
            ++component;
        } else if (text[at] == '=') {
            endComponent(at);
            groups.emplace_back();
            component = 0;
        }
    }
    endComponent(text.size());
}

std::string PN::familyName() const {
    return groups.front().family;
}

std::string PN::givenName() const {
    return groups.front().given;
}

bool PN::Group::holdsName() const {
    return !isBlank(family) || !isBlank(given);
}

// Japanese names are often sent with their ideographic and phonetic groups alone.
std::string PN::toString() const {
    const auto named = std::ranges::find_if(groups, &Group::holdsName);
    const Group& shown = named == groups.end() ? groups.front() : *named;
    return shown.family + ", " + shown.given;
}

} // namespace dicom
