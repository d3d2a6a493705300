#pragma once

#include "dicom/coding/AttributeValue.h"

namespace dicom {

/// The dictionary's VR of a word whose sign depends on the image that it belongs to.
struct USorSS {
    bool (*isSigned)(const DataSet& image);
};

bool hasSignedPixels(const DataSet& image);

inline constexpr USorSS vrOfPixelValue{hasSignedPixels};

/// What the dictionary knows of an attribute.
struct AttributeDescriptor {
    Tag tag;
    std::string_view name;
    /// Two letters, vrOfLookupTable, or "US or SS".
    std::string_view vr;
    std::unique_ptr<AttributeValue> (*makeValue)();
    const AttributeValue& (*defaultValue)();
    /// Chooses between "US" and "SS"; null for any other VR.
    bool (*isSigned)(const DataSet& image) = nullptr;
};

/// A descriptor that also knows its holder type, and through it the value multiplicity.
template <class HolderType>
struct Attribute : AttributeDescriptor {
    using Holder = HolderType;
    /// The holder as a non-const getter returns it.
    using Modifiable = std::conditional_t<Container<Holder>, Holder, const Holder>;

    constexpr Attribute(Tag tag, std::string_view name, std::string_view vr)
        : AttributeDescriptor{tag, name, vr, &TypedValue<Holder>::make, &TypedValue<Holder>::defaultValue} {}

    constexpr Attribute(Tag tag, std::string_view name, USorSS vr) : Attribute(tag, name, "US or SS") {
        isSigned = vr.isSigned;
    }
};

} // namespace dicom

/// One line of a dictionary: group, element, name, VR and holder type.
#define DICOM_ATTRIBUTE(group, element, name, vr, ...)      \
    inline constexpr ::dicom::Attribute<__VA_ARGS__> name { \
        {group, element}, #name, vr                         \
    }
