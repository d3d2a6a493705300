#pragma once

// The rules from which GenericStringVR composes a value representation.

#include "dicom/core/CharacterCoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dicom {

template <std::size_t N>
struct FixedSize {
    static constexpr std::size_t maxLength() { return N; }
};

template <std::size_t N>
struct UBSize {
    static constexpr std::size_t maxLength() { return N; }
};

template <std::size_t N>
struct FixedLenCheck {
    static constexpr bool check(std::size_t length) { return length == N; }
};

template <std::size_t N>
struct UBLenCheck {
    static constexpr bool check(std::size_t length) { return length <= N; }
};

struct IgnoreNone {
    static void apply(std::string&) {}
};

/// Blanks and NULs at the end pad a text, whichever padding its value representation writes. A text of
/// nothing but padding keeps its blanks.
struct IgnoreTSpaces {
    static void apply(std::string& text) {
        constexpr std::string_view padding(" \0", 2);
        if (const auto last = text.find_last_not_of(padding); last != std::string::npos)
            text.erase(last + 1);
        else
            std::erase(text, '\0');
    }
};

struct IgnoreLTSpaces {
    static void apply(std::string& text) {
        IgnoreTSpaces::apply(text);
        if (const auto first = text.find_first_not_of(' '); first != std::string::npos)
            text.erase(0, first);
    }
};

struct IgnoreTNull {
    static void apply(std::string& text) {
        if (text.ends_with('\0'))
            text.pop_back();
    }
};

/// Digits and the characters of the set.
template <const std::string_view& Set>
struct CharRepDigitPlus {
    static constexpr bool allows(char c) { return (c >= '0' && c <= '9') || Set.find(c) != Set.npos; }
    static constexpr bool check(std::string_view text) { return std::ranges::all_of(text, allows); }
};

/// Digits, the ASCII letters of either case, and the characters of the set.
template <const std::string_view& Set>
struct CharRepAlphaNumPlus {
    static constexpr bool allows(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || CharRepDigitPlus<Set>::allows(c);
    }
    static constexpr bool check(std::string_view text) { return std::ranges::all_of(text, allows); }
};

/// Anything but the characters of the set. A byte within a character of several bytes is none of them.
template <const std::string_view& Set>
struct CharRepDefMinus {
    static bool check(std::string_view text, CharacterCoding coding) {
        return !holdsAnyOf(text, Set, coding);
    }
};

/// Nothing, or digits after an optional sign for a number from -2^31 to 2^31 - 1: what a column of integers
/// holds in every database.
struct Int32Range {
    static constexpr bool check(std::string_view text) {
        if (text.empty())
            return true;
        const bool isNegative = text.starts_with('-');
        const std::string_view digits = text.substr(isNegative || text.starts_with('+') ? 1 : 0);
        constexpr std::int64_t bound = std::int64_t{1} << 31;
        std::int64_t magnitude = 0;
        for (const char digit : digits)
            if (digit < '0' || digit > '9' || (magnitude = magnitude * 10 + (digit - '0')) > bound)
                return false;
        return !digits.empty() && magnitude < bound + isNegative;
    }
};

struct CharRepDef {
    static constexpr bool check(std::string_view) { return true; }
};

/// The byte that makes a text of odd length even.
template <char C>
struct CharPadder {
    static constexpr char character = C;
};

} // namespace dicom
