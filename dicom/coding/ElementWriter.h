#pragma once

#include "dicom/coding/Element.h"
#include "dicom/core/ByteOrder.h"
#include "dicom/core/DStreamBase.h"
#include "dicom/core/TransferSyntax.h"

namespace dicom {

class DataSet;

/// Writes headers and numbers in the layout of one transfer syntax.
class ElementWriter {
public:
    /// The longest value whose length fits the 16-bit field of an explicit header.
    static constexpr std::size_t maxShortLength = 0xFFFF;

    ElementWriter(DStreamBase& stream, const TransferSyntax& syntax) : stream_(stream), syntax_(syntax) {}

    /// Throws, with nothing written, if the header cannot hold the length.
    void writeElementHeader(Tag tag, std::string_view vr, std::size_t length);
    void writeUndefinedLengthHeader(Tag tag, std::string_view vr);

    void writeItemStart() { writeMarker(itemTag, undefinedLength); }
    void writeItemDelimiter() { writeMarker(itemDelimiterTag, 0); }
    void writeSequenceDelimiter() { writeMarker(sequenceDelimiterTag, 0); }

    void writeBytes(const void* bytes, std::size_t count) { stream_.write(bytes, count); }
    void writeWords(std::span<const std::uint16_t> words);

    template <class Number>
    void writeNumber(Number number) {
        if (syntax_.bigEndian)
            number = byteSwapped(number);
        writeBytes(&number, sizeof number);
    }

    /// The data set whose pixels the elements speak of: their own, or the one that their item lies in.
    const DataSet* image = nullptr;

private:
    void writeHeader(Tag tag, std::string_view vr, std::uint32_t length);
    void writeExplicitVR(std::string_view vr);
    void writeMarker(Tag tag, std::uint32_t length);
    void writeTag(Tag tag);

    DStreamBase& stream_;
    const TransferSyntax& syntax_;
};

} // namespace dicom
