#pragma once

#include <cstdint>

namespace viewer {

/// Where a pixel's value lies in the bits that are stored for it. Other bits, such as an overlay's, are
/// no part of it.
struct PixelCoding {
    int bitsStored = 16;
    int lowBit = 0;
    bool isSigned = false;

    constexpr int valueOf(std::uint16_t stored) const {
        const int range = 1 << bitsStored;
        const int bits = (stored >> lowBit) & (range - 1);
        return isSigned && bits >= range / 2 ? bits - range : bits;
    }

    bool operator==(const PixelCoding&) const = default;
};

} // namespace viewer
