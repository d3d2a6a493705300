/*
 * Keeps the direction, position, limit and look-ahead of a stream, while derived classes move the
 * bytes. Reads and writes check the mode, hand over to the virtual transfer and then advance the
 * count. Failures take their text from that count and, at the end of the data, from the part last
 * begun.
 */
#include "dicom/core/DStreamBase.h"

#include "dicom/core/DException.h"
#include "dicom/core/Text.h"

#include <algorithm>

namespace dicom {

void DStreamBase::read(void* buffer, std::size_t count) {
    if (mode_ != StreamMode::Input)
        throw DStreamReadException("Stream not in input mode");
    if (count > 0)
        readBytes({static_cast<std::byte*>(buffer), count});
    // Counted only after the transfer, so a failure reports the position where it started.
    byteCount_ += count;
}

void DStreamBase::write(const void* buffer, std::size_t count) {
    if (mode_ != StreamMode::Output)
        throw DStreamWriteException("Stream not in output mode");
    if (count > 0)
        writeBytes({static_cast<const std::byte*>(buffer), count});
    byteCount_ += count;
}

void DStreamBase::skip(std::uint64_t count) {
    // Checked first, because an override may pass over bytes without touching the data.
    require(count);
    skipBytes(count);
}

void DStreamBase::skipBytes(std::uint64_t count) {
    std::array<std::byte, 16384> discarded;
    while (count > 0) {
        const auto step = std::min<std::uint64_t>(count, discarded.size());
        // read() advances the count, whereas an override that does not read has to call advance().
        // 20000 bytes go as 16384 and 3616.
        read(discarded.data(), step);
        count -= step;
    }
}

void DStreamBase::require(std::uint64_t count) const {
    // The first test keeps the subtraction from wrapping when the position lies past the limit. At
    // position 90 of 100, 10 more bytes pass and 11 fail.
    if (byteCount_ > limit_ || count > limit_ - byteCount_)
        failAtEnd();
}

DStreamBase::TagBytes DStreamBase::cachedTag() {
    if (!cachedTag_) {
        TagBytes bytes;
        read(bytes.data(), bytes.size());
        // Stored only after a complete read; its 4 bytes are already in the count, which
        // position() makes up for.
        cachedTag_ = bytes;
    }
    return *cachedTag_;
}

void DStreamBase::setByteCount(std::uint64_t byteCount) {
    byteCount_ = byteCount;
    // A tag read at the old place would otherwise be taken for the one at the new place.
    cachedTag_.reset();
}

std::string DStreamBase::endsInside(StreamPart part, std::uint64_t offset) const {
    std::string text = comesFromPeer() ? "the data set ends" : "the file ends";
    const auto at = [offset](std::string_view what) {
        return std::string(what) + " at offset " + offsetText(offset);
    };
    switch (part) {
    case StreamPart::Unknown:
        return text;
    case StreamPart::Preamble:
        return text + " inside its preamble";
    case StreamPart::Magic:
        return text + " inside the \"DICM\" after its preamble";
    case StreamPart::MetaGroup:
        return text + " before its meta group ends";
    case StreamPart::ElementHeader:
        return text + " inside the header of " + at("the element");
    case StreamPart::ElementValue:
        return text + " inside the value of " + at("the element");
    case StreamPart::ItemHeader:
        return text + " inside the header of " + at("the item");
    case StreamPart::ItemValue:
        return text + " inside the value of " + at("the item");
    }
    return text;
}

void DStreamBase::failRead(std::string_view cause) const {
    throw DStreamReadException(withCause(" read failed at position " + offsetText(byteCount_), cause));
}

void DStreamBase::failAtEnd() const {
    failRead(endsInside(part_, partOffset_));
}

void DStreamBase::failWrite(std::string_view cause) const {
    throw DStreamWriteException(withCause(" write failed at position " + offsetText(byteCount_), cause));
}

} // namespace dicom
