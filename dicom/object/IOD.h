#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/object/CoderRegistry.h"

namespace dicom {

/// An information object definition: its modules in the order of the standard, and what is its own.
///
///     class CTImageIOD : public IOD<CTImageIOD, AbstractPatientMod, ..., AbstractSOPCommonMod> {
///     public:
///         static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.2"};
///         static void refine(AttributeTable& table);
///     };
///
/// An attribute that two of the modules list is reached through either interface, or by get() and set().
template <class Self, class... Modules>
class IOD : public DataSetWith<Modules...> {
public:
    IOD() : DataSetWith<Modules...>(classTable()) {}

    /// A class hides this to say where it departs from its modules' lists.
    static void refine(AttributeTable&) {}

    /// A class that is never read or written hides this.
    static const CoderRegistry& coderRegistry() { return CoderRegistry::filled(); }

private:
    static const AttributeTable& classTable() {
        static const AttributeTable table = [] {
            auto fromModules = AttributeTable::ofModules({Modules::attributeList...});
            Self::refine(fromModules);
            return fromModules;
        }();
        return table;
    }
};

} // namespace dicom
