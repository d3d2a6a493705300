/*
 * Lays out element headers, item markers and words in the byte order of one transfer syntax and
 * passes them straight to the stream. Both public header methods meet in writeHeader(), which
 * picks the implicit or the explicit layout. The caller writes the value next, with as many bytes
 * as were announced.
 */
#include "dicom/coding/ElementWriter.h"

#include "dicom/core/DException.h"

namespace dicom {

void ElementWriter::writeElementHeader(Tag tag, std::string_view vr, std::size_t length) {
    const bool isShort = syntax_.explicitVR && !hasLongLength(vr);
    // undefinedLength itself is refused even in a 32-bit field, since a reader would take it for
    // no stated length.
    if (length > (isShort ? maxShortLength : undefinedLength - 1))
        throw DVREncodingException("value too long for its length field");
    writeHeader(tag, vr, static_cast<std::uint32_t>(length));
}

void ElementWriter::writeUndefinedLengthHeader(Tag tag, std::string_view vr) {
    writeHeader(tag, vr, undefinedLength);
}

void ElementWriter::writeHeader(Tag tag, std::string_view vr, std::uint32_t length) {
    if (!syntax_.explicitVR)
        return writeMarker(tag, length);

    writeTag(tag);
    writeExplicitVR(vr);
    if (hasLongLength(vr))
        writeNumber(length);
    else
        writeNumber(static_cast<std::uint16_t>(length));
}

void ElementWriter::writeExplicitVR(std::string_view vr) {
    constexpr std::uint16_t reserved = 0;
    writeBytes(vr.data(), vr.size());
    if (hasLongLength(vr))
        writeNumber(reserved);
}

void ElementWriter::writeMarker(Tag tag, std::uint32_t length) {
    writeTag(tag);
    writeNumber(length);
}

void ElementWriter::writeTag(Tag tag) {
    writeNumber(tag.group);
    writeNumber(tag.element);
}

void ElementWriter::writeWords(std::span<const std::uint16_t> words) {
    if (!syntax_.bigEndian)
        return writeBytes(words.data(), words.size_bytes());

    // The words belong to the caller, so a copy is swapped: 20,000 words go out as 8192, 8192 and
    // 3616.
    std::array<std::uint16_t, 8192> swapped;
    while (!words.empty()) {
        const auto part = words.first(std::min(words.size(), swapped.size()));
        std::ranges::transform(part, swapped.begin(), byteSwapped<std::uint16_t>);
        writeBytes(swapped.data(), part.size_bytes());
        words = words.subspan(part.size());
    }
}

} // namespace dicom
