#pragma once

// What a value holds in memory beyond its own bytes: what its strings, vectors and items took from the
// heap, each block with the allocator's overhead. A data set of many small parts, such as a sequence of
// empty items, holds many times what it takes to encode, and has to be counted as it is.

#include "dicom/core/BinaryValues.h"
#include "dicom/core/MultiValue.h"
#include "dicom/core/ParsedValues.h"
#include "dicom/core/RangeValues.h"

#include <list>

namespace dicom {

/// A heap block of at least `size` bytes as the allocator hands it out: a header word, rounded up to 16,
/// and never less than 32.
constexpr std::size_t allocationSize(std::size_t size) {
    constexpr std::size_t header = sizeof(std::size_t);
    constexpr std::size_t alignment = 16;
    constexpr std::size_t smallest = 32;
    return std::max(smallest, (size + header + alignment - 1) / alignment * alignment);
}

inline std::size_t heapBytes(const std::string& text) {
    static const std::size_t inPlace = std::string().capacity();
    return text.capacity() > inPlace ? allocationSize(text.capacity() + 1) : 0;
}

template <class Number>
std::size_t heapBytes(const NumberVR<Number>& /*number*/) {
    return 0;
}

inline std::size_t heapBytes(const StringVR& value) {
    return heapBytes(value.text);
}

template <class Bound, class Rules>
std::size_t heapBytes(const RangeVR<Bound, Rules>& range) {
    return heapBytes(range.text) + heapBytes(range.from) + heapBytes(range.to);
}

inline std::size_t heapBytes(const PN::Group& group) {
    return heapBytes(group.family) + heapBytes(group.given);
}

template <class Element>
std::size_t heapBytes(const std::vector<Element>& elements) {
    std::size_t bytes = elements.capacity() == 0 ? 0 : allocationSize(elements.capacity() * sizeof(Element));
    if constexpr (!std::is_arithmetic_v<Element>)
        for (const Element& element : elements)
            bytes += heapBytes(element);
    return bytes;
}

inline std::size_t heapBytes(const PN& name) {
    return heapBytes(name.text) + heapBytes(name.groups);
}

inline std::size_t heapBytes(const OW& words) {
    return heapBytes(words.words);
}

inline std::size_t heapBytes(const OB& bytes) {
    return heapBytes(bytes.bytes);
}

template <class Value, std::size_t Min, std::size_t Max>
std::size_t heapBytes(const MultiValue<Value, Min, Max>& list) {
    return heapBytes(list.values);
}

/// Each item is a node of the list, and holds its data set.
template <class Item>
std::size_t heapBytes(const std::list<Item>& items) {
    constexpr std::size_t links = 2 * sizeof(void*);
    std::size_t bytes = 0;
    for (const Item& item : items)
        bytes += allocationSize(links + sizeof(Item)) + item.bytesHeld();
    return bytes;
}

} // namespace dicom
