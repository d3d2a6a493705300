#pragma once

// readValue() for each kind of holder: the stream stands at the value that `header` announces, and is
// left behind it. A length or a text that the holder refuses throws DVREncodingException. Whether a list
// has as many values as it may is for the caller to judge, who knows whether it may have none.

#include "dicom/coding/ElementReader.h"
#include "dicom/core/BinaryValues.h"
#include "dicom/core/DException.h"
#include "dicom/core/MultiValue.h"
#include "dicom/core/ParsedValues.h"

#include <list>
#include <optional>

namespace dicom {

class DataSet;

/// Defined with the data-set coder: items are data sets.
void decodeDataSet(ElementReader& reader, DataSet& dataSet);

/// The bytes of a value as they stand.
std::string readStringValue(ElementReader& reader, std::uint32_t length);

/// The parts of a value between the backslashes that stand for themselves in the character set of its data
/// set, without the element's pad byte.
std::vector<std::string> readMultiStringValue(ElementReader& reader, std::uint32_t length, char padding);

void readValue(ElementReader& reader, const ElementHeader& header, OW& value);
void readValue(ElementReader& reader, const ElementHeader& header, OB& value);

inline void throwUnlessAccepted(bool accepted) {
    if (!accepted)
        throw DVREncodingException();
}

/// Checks a text that was read, in the character set of its data set. A name is made anew, which also
/// splits it by that set.
template <class Text>
void validateRead(const ElementReader& reader, Text& value) {
    if constexpr (std::same_as<Text, PN>)
        value = PN(value.text, reader.characterCoding());
    else
        value.validate(reader.characterCoding());
}

template <std::derived_from<StringVR> Text>
void readValue(ElementReader& reader, const ElementHeader& header, Text& value) {
    throwUnlessAccepted(value.acceptsLength(header.length));
    value.text = readStringValue(reader, header.length);
    validateRead(reader, value);
}

template <class Number>
void readValue(ElementReader& reader, const ElementHeader& header, NumberVR<Number>& value) {
    throwUnlessAccepted(value.acceptsLength(header.length));
    reader.require(header.length);
    value.value = reader.readNumber<Number>();
}

template <std::derived_from<StringVR> Text, std::size_t Min, std::size_t Max>
void readValue(ElementReader& reader, const ElementHeader& header, MultiValue<Text, Min, Max>& list) {
    auto parts = readMultiStringValue(reader, header.length, Text::padding);

    // Some writers end a list with a separator. Where no empty last value can be meant, none is read.
    if (!parts.empty() && parts.back().empty() &&
        !(list.allowsCount(parts.size()) && Text().acceptsLength(0)))
        parts.pop_back();

    list.values.clear();
    for (std::string& part : parts) {
        Text& value = list.appendDefault();
        throwUnlessAccepted(value.acceptsLength(part.size()));
        value.text = std::move(part);
        validateRead(reader, value);
    }
    // One value of nothing but padding would be written as an element of length 0, which holds none.
    if (list.values.size() == 1 && list.values.front().isEmpty)
        list.values.clear();
}

template <class Number, std::size_t Min, std::size_t Max>
void readValue(ElementReader& reader,
               const ElementHeader& header,
               MultiValue<NumberVR<Number>, Min, Max>& list) {
    const std::size_t count = header.length / sizeof(Number);
    throwUnlessAccepted(header.length % sizeof(Number) == 0);
    reader.require(header.length);

    list.values.clear();
    while (list.values.size() < count)
        list.appendDefault().value = reader.readNumber<Number>();
}

template <class Item>
void readValue(ElementReader& reader, const ElementHeader& header, std::list<Item>& items) {
    items.clear();
    // Items that are passed over are read, and checked as those that are kept, one after another into this
    // one, which holds no more than the largest of them.
    std::optional<Item> passedOver;
    reader.readSequence(header.length, [&items, &passedOver](ElementReader& content) {
        content.admitParts(1);
        Item& item = !content.passesOverItems() ? items.emplace_back()
                     : passedOver               ? *passedOver
                                                : passedOver.emplace();
        try {
            decodeDataSet(content, item);
        } catch (DException& failure) {
            // An item of a kind that stands by the hundred, such as a directory's record, says which it is.
            if constexpr (requires { item.name(failure, content.itemStart()); })
                item.name(failure, content.itemStart());
            throw;
        }
    });
}

} // namespace dicom
