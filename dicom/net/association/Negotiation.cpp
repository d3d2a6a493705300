#include "dicom/net/association/Negotiation.h"

#include "dicom/net/services/WholeImage.h"
#include "dicom/net/transport/TCP_PDATA.h"
#include "dicom/object/Library.h"

namespace dicom {
namespace {

void consider(const DPresentationContextItem& proposal,
              const DAssociateRQ& request,
              DAssociateAC& acceptance) {
    auto& accepted = acceptance.presentationContexts;
    // An ID that meant two things would leave it open how a data set is to be decoded.
    const bool isTaken = std::ranges::count(accepted, proposal.id, &PresentationContext::id) != 0;
    if (isTaken || !library().isRegisteredSOPClass(proposal.abstractSyntax))
        return;

    const SOP& prototype = library().registry.prototypeOf(proposal.abstractSyntax);
    const auto syntax = std::ranges::find_if(
        proposal.transferSyntaxes, [&](const UI& uid) { return prototype.supportsTransferSyntax(uid); });
    if (syntax == proposal.transferSyntaxes.end())
        return;
    accepted.push_back({proposal.id, proposal.abstractSyntax, *syntax});

    const auto& proposedRoles = request.userInformation.roles;
    if (const auto roles = proposedRoles.find(proposal.abstractSyntax);
        roles != proposedRoles.end() && isOfImageClass(prototype))
        acceptance.userInformation.roles.insert(*roles);
}

} // namespace

std::optional<DAssociateAC> negotiate(const DAssociateRQ& request) {
    if (!(request.protocolVersion & protocolVersion1) || request.titles.calledTitle() != library().ownAETitle)
        return std::nullopt;

    DAssociateAC acceptance(request);
    for (const DPresentationContextItem& proposal : request.presentationContexts)
        consider(proposal, request, acceptance);

    acceptance.userInformation.maximumLength = TCP_PDATA::maxPDULength;
    acceptance.userInformation.implementationClassUID = library().implementationClassUID;
    acceptance.userInformation.implementationVersionName = library().implementationVersionName.text;
    return acceptance;
}

} // namespace dicom
