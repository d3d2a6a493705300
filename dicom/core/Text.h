#pragma once

// Numbers to and from text, the same in every locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace dicom {

std::string intToString(std::int64_t number);

/// The decimal number at the start of the text, after any white space; 0 if there is none.
/// A number beyond the range of int gives the nearest int.
int stringToInt(std::string_view text);

std::string concatNumber(std::string_view text, std::int64_t number);

/// Eight upper-case digits.
std::string toHexString(std::uint32_t number);

/// Six decimals.
std::string toString(float number);

/// The text form of a list of values or items: "<first,second>".
template <class List>
std::string formatItems(const List& list) {
    std::string text = "<";
    std::string_view separator;
    for (const auto& member : list) {
        text += separator;
        text += member.toString();
        separator = ",";
    }
    return text + ">";
}

} // namespace dicom
