#pragma once

#include "dicom/coding/AttributeDescriptor.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace dicom {

enum class ReadForm {
    Optional, ///< may be missing
    Type2,    ///< has to be there, and may have length 0
    Type1,    ///< has to be there, with a length that its holder accepts
};

/// What is written for an attribute that is absent.
enum class WriteForm {
    Skip,         ///< nothing
    EmptyElement, ///< an element of length 0
    Always,       ///< whatever its holder holds
};

struct Form {
    ReadForm read;
    WriteForm write;
    bool isExtra = false;
};

inline constexpr Form type1{ReadForm::Type1, WriteForm::Always};
inline constexpr Form type2{ReadForm::Type2, WriteForm::EmptyElement};
inline constexpr Form type3{ReadForm::Optional, WriteForm::Skip};

/// An attribute beyond those that the class is made of, but that scanners send and the pixels cannot be
/// understood without. Where it is absent it leaves no trace: it probes no module and is not in the dump.
inline constexpr Form extra{ReadForm::Optional, WriteForm::Skip, true};

struct ListedAttribute {
    const AttributeDescriptor* attribute;
    Form form;
};

/// The attributes of a module or record, as DICOM_ATTRIBUTES lists them.
using AttributeList = std::span<const ListedAttribute>;

/// The attributes of one class in tag order, with how each is read and written.
///
/// A module counts as present in a data set when its lowest tag, its probe, is there. The module gates
/// its attributes: while it is absent, none of them is required.
class AttributeTable {
public:
    struct Row {
        const AttributeDescriptor* attribute;
        Form form;
        /// The index of the module that gates the attribute. A record's attributes have none.
        std::optional<std::size_t> gate;
        /// The indices of the modules that the attribute probes.
        std::vector<std::size_t> probes = {};
    };

    struct Module {
        AttributeList list;
        /// Ascending and without the extras, so the first is the probe.
        std::vector<std::size_t> rows;
        bool omittedWhenEmpty = false;
    };

    /// An attribute that stands in several lists gets one row, with the form of the first.
    static AttributeTable ofRecord(std::initializer_list<AttributeList> lists);
    /// Likewise, and the first module that lists an attribute gates it.
    static AttributeTable ofModules(std::initializer_list<AttributeList> modules);

    /// For an attribute whose form in this class differs from the one in its module.
    void setForm(const AttributeDescriptor& attribute, Form form);

    /// Nothing is written for this module unless the object holds one of its attributes.
    template <class Interface>
    void omitWhenEmpty() {
        modules_[moduleIndex(Interface::attributeList)].omittedWhenEmpty = true;
    }

    std::span<const Row> rows() const { return rows_; }
    std::span<const Module> modules() const { return modules_; }

    std::optional<std::size_t> find(Tag tag) const;
    /// None if the class holds the attribute's tag under another descriptor.
    std::optional<std::size_t> find(const AttributeDescriptor& attribute) const;

    /// Throws std::logic_error if the class has no such attribute.
    std::size_t rowOf(const AttributeDescriptor& attribute) const;

private:
    void add(AttributeList list, std::optional<std::size_t> gate);
    std::size_t moduleIndex(AttributeList list) const;

    std::vector<Row> rows_;
    std::vector<Module> modules_;
};

} // namespace dicom
