#pragma once

#include <array>
#include <concepts>
#include <cstdint>

namespace imaging {

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;

enum class ColorModel { RGB = 0, BGR = 1, Gray = 3, ARGB = 4 };
enum class ChannelType { UInt8 = 4, UInt16 = 5 };

constexpr int channelsOf(ColorModel model) {
    return model == ColorModel::Gray ? 1 : model == ColorModel::ARGB ? 4 : 3;
}

/// Nothing but its channels, in memory order, so that a row of pixels is a packed array.
/// Arithmetic on pixels is in Operators.h.
template <ColorModel model, class T>
requires std::same_as<T, uint8> || std::same_as<T, uint16>
struct BasicPixel {
    using Channel = T;

    static constexpr ColorModel colorModel = model;
    static constexpr ChannelType channelType = sizeof(T) == 1 ? ChannelType::UInt8 : ChannelType::UInt16;
    static constexpr int channels = channelsOf(model);
    static constexpr int typeId = static_cast<int>(model) << 8 | static_cast<int>(channelType);

    /// The pixel with this value in each of its colour channels.
    static constexpr BasicPixel gray(T value, T alpha = 0) {
        if constexpr (model == ColorModel::Gray)
            return {value};
        else if constexpr (model == ColorModel::ARGB)
            return {value, value, value, alpha};
        else
            return {value, value, value};
    }

    /// Complements every channel, alpha included.
    constexpr BasicPixel operator~() const {
        BasicPixel result = *this;
        for (T& value : result.channel)
            value = static_cast<T>(~value);
        return result;
    }

    bool operator==(const BasicPixel&) const = default;

    std::array<T, channels> channel;
};

// A name lists the channels as they stand in a little-endian integer, which is the reverse of memory order.

template <class T>
using Gray = BasicPixel<ColorModel::Gray, T>;

/// In memory: blue, green, red.
template <class T>
using RGB = BasicPixel<ColorModel::RGB, T>;

/// In memory: red, green, blue.
template <class T>
using BGR = BasicPixel<ColorModel::BGR, T>;

/// In memory: blue, green, red, alpha. Nothing in this library reads alpha as opacity.
template <class T>
using ARGB = BasicPixel<ColorModel::ARGB, T>;

/// The pixel types that a screen shows, which are the destinations of conversions and lookup tables.
template <class Pixel>
concept DisplayPixel =
    std::same_as<Pixel, Gray<uint8>> || std::same_as<Pixel, RGB<uint8>> || std::same_as<Pixel, ARGB<uint8>>;

/// The pixel types that can be converted, looked up in a table and inverted.
template <class Pixel>
concept ConvertiblePixel = !std::same_as<Pixel, BGR<uint16>>;

} // namespace imaging
