#pragma once

// Changes to single bytes hardly ever add an attribute or alter the length of a value and leave the input
// readable. So where it holds a data set, most mutations are made to a whole element.

#include <cstring>
#include <random>
#include <string>

namespace fuzz {

using Random = std::minstd_rand;

/// A program that links this defines it. Where it returns false, the input's bytes are mutated instead.
bool mutateStructure(std::string& input, Random& random);

/// Removes an element, moves it, changes its value, or gives its value to a further attribute. Returns false
/// unless the data set is a row of elements in implicit VR.
bool mutateAnElement(std::string& dataSet, Random& random);

/// What lies at the offset, or zeros if the bytes end too early.
template <class Plain>
Plain plainAt(std::string_view bytes, std::size_t offset) {
    Plain plain{};
    if (offset + sizeof plain <= bytes.size())
        std::memcpy(&plain, &bytes[offset], sizeof plain);
    return plain;
}

} // namespace fuzz
