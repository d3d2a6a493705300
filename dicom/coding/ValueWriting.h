#pragma once

// writeElement() for each kind of holder: one whole element, header and value.

#include "dicom/coding/ElementWriter.h"
#include "dicom/core/BinaryValues.h"
#include "dicom/core/DException.h"
#include "dicom/core/MultiValue.h"
#include "dicom/core/StringVR.h"

#include <list>

namespace dicom {

class DataSet;

/// The dictionary's VR of a table of words. It goes out as US unless it is too long for that.
inline constexpr std::string_view vrOfLookupTable = "US or OW";

/// Defined with the data-set coder: items are data sets.
void encodeDataSet(ElementWriter writer, const DataSet& dataSet);

/// Pads the text to an even length.
void writeStringElement(
    ElementWriter& writer, Tag tag, std::string_view vr, std::string_view text, char padding);

void writeItem(ElementWriter& writer, const DataSet& item);

void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const OW& value);
void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const OB& value);

template <std::derived_from<StringVR> Text>
void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const Text& value) {
    writeStringElement(writer, tag, vr, value.text, Text::padding);
}

template <class Number>
void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const NumberVR<Number>& value) {
    writer.writeElementHeader(tag, vr, sizeof(Number));
    writer.writeNumber(value.value);
}

template <std::derived_from<StringVR> Text, std::size_t Min, std::size_t Max>
void writeElement(ElementWriter& writer,
                  Tag tag,
                  std::string_view vr,
                  const MultiValue<Text, Min, Max>& list) {
    std::string joined;
    for (const Text& value : list.values) {
        if (&value != &list.values.front())
            joined += '\\';
        joined += value.text;
    }
    writeStringElement(writer, tag, vr, joined, Text::padding);
}

template <class Number, std::size_t Min, std::size_t Max>
void writeElement(ElementWriter& writer,
                  Tag tag,
                  std::string_view vr,
                  const MultiValue<NumberVR<Number>, Min, Max>& list) {
    if (!list.values.empty() && !list.allowsCount(list.values.size()))
        throw DVREncodingException("wrong number of values");

    const std::size_t length = list.values.size() * sizeof(Number);
    if (vr == vrOfLookupTable)
        vr = length > ElementWriter::maxShortLength ? "OW" : "US";
    writer.writeElementHeader(tag, vr, length);
    for (const auto& number : list.values)
        writer.writeNumber(number.value);
}

/// Sequences and items always have the undefined length, so nothing is measured or written twice.
template <class Item>
void writeElement(ElementWriter& writer, Tag tag, std::string_view vr, const std::list<Item>& items) {
    writer.writeUndefinedLengthHeader(tag, vr);
    for (const Item& item : items)
        writeItem(writer, item);
    writer.writeSequenceDelimiter();
}

} // namespace dicom
