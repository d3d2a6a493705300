#include "dicom/net/association/Negotiation.h"

#include "dicom/coding/DataSet.h"
#include "dicom/net/transport/TCP_PDATA.h"
#include "dicom/object/Library.h"

namespace dicom {
namespace {

void consider(const DPresentationContextItem& proposal,
              const DAssociateRQ& request,
              DAssociateAC& acceptance) {
    const UI& sopClassUID = proposal.abstractSyntax.uid;
    auto& accepted = acceptance.presentationContexts;
    // An ID that meant two things would leave it open how a data set is to be decoded.
    const bool isTaken = std::ranges::count(accepted, proposal.id, &PresentationContext::id) != 0;
    if (isTaken || !library().isRegisteredSOPClass(sopClassUID))
        return;

    const SOP& prototype = library().registry.prototypeOf(sopClassUID);
    const auto syntax = std::ranges::find_if(proposal.transferSyntaxes, [&](const auto& item) {
        return prototype.supportsTransferSyntax(item.uid);
    });
    if (syntax == proposal.transferSyntaxes.end())
        return;
    accepted.push_back({proposal.id, sopClassUID, syntax->uid});

    const auto& proposedRoles = request.userInformation.roles;
    if (const auto roles = proposedRoles.find(sopClassUID);
        roles != proposedRoles.end() && prototype.content().canHoldPixels())
        acceptance.userInformation.roles.insert(*roles);
}

} // namespace

std::optional<DAssociateAC> negotiate(const DAssociateRQ& request) {
    if (!(request.protocolVersion & protocolVersion1) || request.titles.calledTitle() != library().ownAETitle)
        return std::nullopt;

    DAssociateAC acceptance(request);
    for (const DPresentationContextItem& proposal : request.presentationContexts)
        consider(proposal, request, acceptance);

    acceptance.userInformation.maximum.length = TCP_PDATA::maxPDULength;
    acceptance.userInformation.implementationClass.uid = library().implementationClassUID;
    acceptance.userInformation.implementationVersion.name = library().implementationVersionName.text;
    return acceptance;
}

} // namespace dicom
