#pragma once

// The numbers of the upper layer protocol are big endian, whatever the transfer syntax.

#include "dicom/core/ByteOrder.h"
#include "dicom/core/DStreamBase.h"

namespace dicom {

template <class Number>
Number readBigEndian(DStreamBase& stream) {
    Number number;
    stream.read(&number, sizeof number);
    return byteSwapped(number);
}

template <class... Numbers>
void writeBigEndian(DStreamBase& stream, Numbers... numbers) {
    const auto write = [&stream](auto swapped) { stream.write(&swapped, sizeof swapped); };
    (write(byteSwapped(numbers)), ...);
}

/// A 32-bit length as it lies in a header, where it need not be aligned.
class WireLength {
public:
    WireLength() = default;
    explicit WireLength(std::size_t length)
        : bytes_(std::bit_cast<Bytes>(byteSwapped(static_cast<std::uint32_t>(length)))) {}

    std::uint32_t value() const { return byteSwapped(std::bit_cast<std::uint32_t>(bytes_)); }

private:
    using Bytes = std::array<std::byte, sizeof(std::uint32_t)>;

    Bytes bytes_{};
};

/// What is sent in a reserved field. What is received in one is ignored.
inline constexpr std::uint8_t reservedByte = 0;

template <std::size_t Count>
void skipReserved(DStreamBase& stream) {
    std::array<std::byte, Count> ignored;
    stream.read(ignored.data(), Count);
}

} // namespace dicom
