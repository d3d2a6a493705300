#pragma once

#include "dicom/core/Text.h"

#include <initializer_list>
#include <vector>

namespace dicom {

/// The values of a multi-valued attribute.
///
///     MultiValue<DS>        any number (1-n, 2-2n)
///     MultiValue<DS, 6>     exactly six
///     MultiValue<CS, 1, 3>  one to three
///
/// The holder itself takes any number of values; the coder applies the multiplicity.
template <class Value, std::size_t Min = 0, std::size_t Max = Min>
struct MultiValue {
    MultiValue() = default;
    MultiValue(std::initializer_list<Value> list) : values(list) {}

    static constexpr bool allowsCount(std::size_t count) {
        return Max == 0 || (count >= Min && count <= Max);
    }

    bool acceptCount(std::size_t count) {
        isEmpty = count == 0;
        return allowsCount(count);
    }

    Value& appendDefault() { return values.emplace_back(); }

    /// "<0.5,0.25>"
    std::string toString() const { return formatItems(values); }

    std::vector<Value> values;
    /// The element last read held no value.
    bool isEmpty = false;
};

} // namespace dicom
