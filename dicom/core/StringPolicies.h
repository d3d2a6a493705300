#pragma once

// The rules from which GenericStringVR composes a value representation.

#include <algorithm>
#include <cstddef>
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

/// Like IgnoreLTSpaces, it leaves a text of nothing but blanks as it is.
struct IgnoreTSpaces {
    static void apply(std::string& text) {
        if (const auto last = text.find_last_not_of(' '); last != std::string::npos)
            text.erase(last + 1);
    }
};

struct IgnoreLTSpaces {
    static void apply(std::string& text) {
        if (const auto first = text.find_first_not_of(' '); first != std::string::npos)
            text.erase(0, first);
        IgnoreTSpaces::apply(text);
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

/// Anything but the characters of the set.
template <const std::string_view& Set>
struct CharRepDefMinus {
    static constexpr bool check(std::string_view text) {
        return std::ranges::find_first_of(text, Set) == text.end();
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
