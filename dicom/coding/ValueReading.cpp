#include "dicom/coding/ValueReading.h"

#include <cstring>
#include <utility>

namespace dicom {
namespace {

// What a length is believed for while nothing can vouch for it. Most images fit, and are received
// without ever being moved.
constexpr std::size_t unprovenReserve = std::size_t{16} << 20;

// Small enough that the bytes arrive while the cleared memory is still in the cache, and large enough
// for a CT slice to come in one read.
constexpr std::size_t readStep = std::size_t{512} << 10;

/// Fills a string or vector with the bytes of a value, taking no more memory than the data in hand
/// justifies. Where the reader passes over the value, the bytes are checked as they would be read, and the
/// buffer stays empty.
template <class Buffer>
class ByteCollector {
public:
    ByteCollector(ElementReader& reader, Buffer& buffer) : reader_(reader), buffer_(buffer) {
        buffer_.clear();
    }

    std::size_t size() const { return size_; }

    void append(const auto& plain) {
        if (!reader_.passesOverValue())
            std::memcpy(extend(sizeof plain), &plain, sizeof plain);
    }

    void read(std::uint32_t length) {
        throwUnlessAccepted(length != undefinedLength);
        reader_.require(length);
        if (reader_.passesOverValue())
            return reader_.skipBytes(length);

        const std::size_t end = size_ + length;
        while (size_ < end) {
            const std::size_t step = std::min(end - size_, readStep);
            if (unitsFor(size_ + step) > buffer_.capacity())
                reserve(reader_.knowsItsLimit() ? end : std::min(end, std::max(unprovenReserve, 4 * size_)));
            reader_.readBytes(extend(step), step);
        }
    }

private:
    static std::size_t unitsFor(std::size_t bytes) {
        constexpr std::size_t unit = sizeof(typename Buffer::value_type);
        return (bytes + unit - 1) / unit;
    }

    // Growing by at least half keeps a value of many small fragments from being moved for each.
    void reserve(std::size_t bytes) { buffer_.reserve(std::max(unitsFor(bytes), buffer_.size() * 3 / 2)); }

    std::byte* extend(std::size_t count) {
        buffer_.resize(unitsFor(size_ + count));
        return reinterpret_cast<std::byte*>(buffer_.data()) + std::exchange(size_, size_ + count);
    }

    ElementReader& reader_;
    Buffer& buffer_;
    std::size_t size_ = 0;
};

void readPlainWords(ElementReader& reader, const ElementHeader& header, OW& value) {
    ByteCollector(reader, value.words).read(header.length);
    value.oddLength = header.length % 2 != 0;
    // Bytes have no order. Words are brought into the machine's.
    if (reader.syntax().bigEndian && header.vr() != "OB")
        std::ranges::transform(value.words, value.words.begin(), byteSwapped<std::uint16_t>);
}

void readEncapsulatedPixels(ElementReader& reader, const ElementHeader& header, OW& value) {
    ByteCollector items(reader, value.words);
    reader.readFragments(header.length, [&](std::uint32_t length) {
        items.append(itemTag);
        items.append(length);
        items.read(length);
    });
    items.append(sequenceDelimiterTag);
    items.append(std::uint32_t{0});

    value.rawSyntax = &reader.syntax();
    value.oddLength = items.size() % 2 != 0;
}

} // namespace

std::string readStringValue(ElementReader& reader, std::uint32_t length) {
    std::string text;
    ByteCollector(reader, text).read(length);
    return text;
}

std::vector<std::string> readMultiStringValue(ElementReader& reader, std::uint32_t length, char padding) {
    std::string text = readStringValue(reader, length);
    if (text.empty())
        return {};
    // An odd text gets one pad byte; it is not part of the last value.
    if (text.size() % 2 == 0 && text.back() == padding)
        text.pop_back();
    reader.admitParts(countOf(text, '\\', reader.characterCoding()) + 1);
    return splitAt(text, '\\', reader.characterCoding());
}

void readValue(ElementReader& reader, const ElementHeader& header, OW& value) {
    value = {};
    if (reader.holdsFragments(header))
        readEncapsulatedPixels(reader, header, value);
    else
        readPlainWords(reader, header, value);
    value.passedOver = reader.passesOverValue();
}

void readValue(ElementReader& reader, const ElementHeader& header, OB& value) {
    ByteCollector(reader, value.bytes).read(header.length);
}

} // namespace dicom
