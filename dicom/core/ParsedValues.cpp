/*
 * Splits the text of ages, dates, times and person names into fields and formats those fields for
 * display. Each parse() works on text that construction or validate() has already checked, except
 * under PN::asHeld(), which skips the check. Ages, dates and times are cut at fixed positions
 * through field(), while PN follows the delimiters that a CharacterReader finds.
 */
#include "dicom/core/ParsedValues.h"

#include "dicom/core/Calendar.h"
#include "dicom/core/Text.h"

#include <algorithm>
#include <array>

namespace dicom {
namespace {

// A field that the text does not reach is 0.
int field(std::string_view text, std::size_t position, std::size_t width) {
    // The test also keeps substr() from throwing on a start past the end. The time "0930" has a
    // second of 0 this way.
    return position < text.size() ? stringToInt(text.substr(position, width)) : 0;
}

std::string monthName(int month) {
    constexpr std::array names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= std::ssize(names) ? names[month - 1] : "";
}

} // namespace

// The length rule lets only four bytes pass, so there is a last character. In "035Y" the letter is
// at index 3 of ASplus, which is Years, and the number is 35.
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
    // A std::tm counts years from 1900 and months from 0.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    // A negative flag has mktime() work out whether daylight saving time applies.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

bool DA::isPossible() const {
    return isRealDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

void TM::parse() {
    hour = field(text, 0, 2);
    minute = field(text, 2, 2);
    second = field(text, 4, 2);
}

std::string TM::toString() const {
    return intToString(hour) + ":" + intToString(minute) + ":" + intToString(second);
}

// No lower bounds are needed: the repertoire has no minus sign.
bool TM::isPossible() const {
    constexpr int leapSecond = 60;
    return hour < 24 && minute < 60 && second <= leapSecond;
}

void PN::parse() {
    // Starts again from one empty group, so a second parse keeps nothing of the first and
    // groups.back() exists.
    groups.assign(1, {});
    std::size_t component = 0;
    std::size_t start = 0;
    const auto endComponent = [&](std::size_t end) {
        // Components after the second are not kept, but start still has to move past them.
        if (component < 2)
            (component == 0 ? groups.back().family : groups.back().given) = text.substr(start, end - start);
        start = end + 1;
    };
    CharacterReader reader(text, coding_);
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
    // No delimiter ends the last component. An empty text comes straight here and leaves one empty
    // group.
    endComponent(text.size());
}

PN PN::asHeld(std::string_view text, CharacterCoding coding) {
    PN name;
    name.text = text;
    name.isEmpty = text.empty();
    // Set before parse(), which splits the text by it.
    name.coding_ = coding;
    name.parse();
    return name;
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
    // For "=Yamada^Taro" the first group is blank, so the second is shown, as "Yamada, Taro".
    const auto named = std::ranges::find_if(groups, &Group::holdsName);
    const Group& shown = named == groups.end() ? groups.front() : *named;
    return shown.family + ", " + shown.given;
}

} // namespace dicom
