#pragma once

#include "dicom/net/pdu/Item.h"

#include <map>

namespace dicom {

/// The parts that the requester of an association plays for one SOP class.
struct Roles {
    bool user = false;
    bool provider = false;
};

struct DUserInformationItem {
    /// Sub-items of other types are passed over.
    void readSubItems(DStreamBase& item);
    void write(DStreamBase& stream) const;

    /// The longest P-DATA-TF body that the sender of this item takes; 0 for no limit.
    std::uint32_t maximumLength = 0;
    UI implementationClassUID;
    /// By SOP Class UID.
    std::map<UI, Roles> roles;
    std::string implementationVersionName;
};

} // namespace dicom
