/*
 * Writes text, bytes, pixel words and items whole, each with its header or start marker first.
 */
#include "dicom/coding/ValueWriting.h"

namespace dicom {

void writeStringElement(
    ElementWriter& writer, Tag tag, std::string_view vr, std::string_view text, char padding) {
    // The header counts the pad byte: 5 characters are announced as 6, while an even text is
    // followed by a write of zero bytes.
    const std::size_t padBytes = text.size() % 2;
    writer.writeElementHeader(tag, vr, text.size() + padBytes);
    writer.writeBytes(text.data(), text.size());
    writer.writeBytes(&padding, padBytes);
}

void writeItem(ElementWriter& writer, const DataSet& item) {
    writer.writeItemStart();
    encodeDataSet(writer, item);
    writer.writeItemDelimiter();
}

void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const OW& value) {
    if (value.raw()) {
        const auto bytes = value.bytes();
        // Raw bytes already hold their item headers and the closing sequence delimiter, as
        // readEncapsulatedPixels() collects them, so none is added here.
        writer.writeUndefinedLengthHeader(tag, "OB");
        writer.writeBytes(bytes.data(), bytes.size());
    } else {
        writer.writeElementHeader(tag, vr, std::span(value.words).size_bytes());
        writer.writeWords(value.words);
    }
}

void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const OB& value) {
    writeStringElement(writer, tag, vr, std::string(value.bytes.begin(), value.bytes.end()), '\0');
}

} // namespace dicom
