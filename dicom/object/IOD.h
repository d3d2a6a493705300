#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/object/CoderRegistry.h"

namespace dicom {

/// Lays the accessors of one module after another over `Base`. An attribute that two modules list would
/// otherwise have two sets of them, and a call of either would be ambiguous.
template <class Base, class... Modules>
struct WithAccessors : std::type_identity<Base> {};

template <class Base, class First, class... Rest>
struct WithAccessors<Base, First, Rest...>
    : WithAccessors<typename First::template AccessorsOver<Base>, Rest...> {};

/// An information object definition: its modules in the order of the standard, and what is its own.
///
///     class CTImageIOD : public IOD<CTImageIOD, AbstractPatientMod, ..., AbstractSOPCommonMod> {
///     public:
///         static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.2"};
///         static void refine(AttributeTable& table);
///     };
template <class Self, class... Modules>
class IOD : public WithAccessors<DataSetWith<Modules...>, Modules...>::type {
public:
    IOD() : WithAccessors<DataSetWith<Modules...>, Modules...>::type(classTable()) {}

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
