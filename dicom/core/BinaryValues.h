#pragma once

#include "dicom/core/Text.h"
#include "dicom/core/TransferSyntax.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dicom {

/// One binary number.
template <class Number>
struct NumberVR {
    NumberVR() = default;
    NumberVR(Number number) : value(number) {}

    bool acceptsLength(std::size_t length) {
        isEmpty = length == 0;
        return length == sizeof(Number);
    }

    std::string toString() const { return dicom::toString(value); }

    /// The length last offered was 0.
    bool isEmpty = false;
    Number value{};
};

using US = NumberVR<std::uint16_t>;
using SS = NumberVR<std::int16_t>;
using UL = NumberVR<std::uint32_t>;
using FL = NumberVR<float>;

/// Pixel data or a table of words.
///
/// Plain data is in the machine's byte order, whatever it was read from; 8-bit pixels lie two to a
/// word, in the order of bytes(). Raw data is compressed pixel data as it stood in the stream: the
/// offset table item, the fragment items and the sequence delimiter.
struct OW {
    bool raw() const { return rawSyntax != nullptr; }

    std::span<const std::byte> bytes() const;

    /// "<OW : 262144>"
    std::string toString() const;

    std::vector<std::uint16_t> words;
    /// The syntax that compressed raw data, and the only one in which it can be written.
    const TransferSyntax* rawSyntax = nullptr;
    /// What was read ends in the middle of the last word.
    bool oddLength = false;
    /// Its bytes were passed over where only an image's attributes were read (Reading::TopLevel): it holds
    /// none of them, and can be neither written nor shown.
    bool passedOver = false;
};

struct OB {
    /// "<OB : 2>"
    std::string toString() const;

    std::vector<std::uint8_t> bytes;
};

} // namespace dicom
