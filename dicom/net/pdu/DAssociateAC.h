#pragma once

#include "dicom/net/pdu/DAssociateRQ.h"

namespace dicom {

/// A-ASSOCIATE-AC.
struct DAssociateAC {
    static constexpr PduType type = PduType::AssociateAc;

    explicit DAssociateAC(const DAssociateRQ& request) : titles(request.titles) {}

    void write(DStreamBase& stream) const;

    AssociationTitles titles;
    /// The proposed contexts that are not among these go unmentioned.
    std::vector<PresentationContext> presentationContexts;
    DUserInformationItem userInformation;
};

} // namespace dicom
