#pragma once

#include "dicom/net/pdu/Item.h"

#include <map>

namespace dicom {

struct DMaximumLengthSubItem {
    static constexpr ItemType type = ItemType::MaximumLength;

    void readValue(ItemReader& item) { length = readBigEndian<std::uint32_t>(item); }
    void write(DStreamBase& stream) const;

    /// The longest P-DATA-TF body that the sender of this item takes; 0 for no limit.
    std::uint32_t length = 0;
};

using DImplementationClassUIDSubItem = UIDItem<ItemType::ImplementationClassUID>;

struct DImplementationVersionNameSubItem {
    static constexpr ItemType type = ItemType::ImplementationVersionName;

    void readValue(ItemReader& item) { name = item.readRest(); }
    void write(DStreamBase& stream) const { writeTextItem(stream, type, name); }

    std::string name;
};

/// The parts that the requester of an association plays for one SOP class.
struct Roles {
    bool user = false;
    bool provider = false;
};

struct DUserInformationItem {
    /// Sub-items of other types are passed over.
    void readSubItems(DStreamBase& item);
    void write(DStreamBase& stream) const;

    DMaximumLengthSubItem maximum;
    DImplementationClassUIDSubItem implementationClass;
    /// By SOP Class UID.
    std::map<UI, Roles> roles;
    DImplementationVersionNameSubItem implementationVersion;
};

} // namespace dicom
