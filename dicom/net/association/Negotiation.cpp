#include "dicom/net/association/Negotiation.h"

#include "dicom/coding/DataSet.h"
#include "dicom/core/Text.h"
#include "dicom/net/transport/TCP_PDATA.h"
#include "dicom/object/Library.h"

#include <algorithm>
#include <span>

namespace dicom {
namespace {

/// How many classes, syntaxes or IDs of each reason the line names before it counts the rest, so that a
/// sender that proposes every class it knows gets one line that can be read.
constexpr std::size_t namedAtMost = 4;

/// The first few texts, and how many more there are.
std::string listed(const std::vector<std::string>& texts) {
    if (texts.size() <= namedAtMost)
        return join(texts, ", ");
    return join({texts.begin(), texts.begin() + namedAtMost}, ", ") + " and " +
           toString(texts.size() - namedAtMost) + " more";
}

/// The proposed contexts that an acceptance leaves out, by why. It names classes and syntaxes by their
/// UIDs, and each of those only once.
class LeftOut {
public:
    void classNotSupported(const UI& sopClassUID) { addOnce(classes_, sopClassUID.text); }

    void syntaxesNotSupported(const DPresentationContextItem& proposal) {
        const std::string& sopClassUID = proposal.abstractSyntax.uid.text;
        auto offered = std::ranges::find(syntaxesOfClasses_, sopClassUID, &ClassSyntaxes::first);
        if (offered == syntaxesOfClasses_.end())
            offered = syntaxesOfClasses_.insert(offered, {sopClassUID, {}});
        for (const DTransferSyntaxSubItem& syntax : proposal.transferSyntaxes)
            addOnce(offered->second, syntax.uid.text);
    }

    void idTaken(ContextID id) { addOnce(ids_, toString(id)); }

    std::string text(std::size_t accepted, std::size_t proposed) const {
        if (accepted == proposed)
            return {};
        std::vector parts{"accepted " + toString(accepted) + " of " + toString(proposed) +
                          " proposed contexts"};
        if (!classes_.empty())
            parts.push_back("abstract syntaxes not supported: " + listed(classes_));
        const std::size_t named = std::min(syntaxesOfClasses_.size(), namedAtMost);
        for (const auto& [sopClassUID, syntaxes] : std::span(syntaxesOfClasses_).first(named))
            parts.push_back(syntaxes.empty() ? "no transfer syntax proposed for " + sopClassUID
                                             : "no supported transfer syntax for " + sopClassUID + " among " +
                                                   listed(syntaxes));
        if (syntaxesOfClasses_.size() > namedAtMost)
            parts.push_back("no supported transfer syntax for " +
                            toString(syntaxesOfClasses_.size() - namedAtMost) + " more classes");
        if (!ids_.empty())
            parts.push_back("context IDs proposed again: " + listed(ids_));
        return join(parts, "; ");
    }

private:
    using ClassSyntaxes = std::pair<std::string, std::vector<std::string>>;

    static void addOnce(std::vector<std::string>& texts, const std::string& text) {
        if (std::ranges::find(texts, text) == texts.end())
            texts.push_back(text);
    }

    std::vector<std::string> classes_;
    std::vector<ClassSyntaxes> syntaxesOfClasses_;
    std::vector<std::string> ids_;
};

void consider(const DPresentationContextItem& proposal,
              const DAssociateRQ& request,
              DAssociateAC& acceptance,
              LeftOut& leftOut) {
    const UI& sopClassUID = proposal.abstractSyntax.uid;
    auto& accepted = acceptance.presentationContexts;
    // An ID that meant two things would leave it open how a data set is to be decoded.
    if (std::ranges::count(accepted, proposal.id, &PresentationContext::id) != 0)
        return leftOut.idTaken(proposal.id);
    if (!library().isRegisteredSOPClass(sopClassUID))
        return leftOut.classNotSupported(sopClassUID);

    const SOP& prototype = library().registry.prototypeOf(sopClassUID);
    // A class that no syntax can carry, such as the film box, is registered only to be created.
    if (prototype.getTransferSyntaxes().empty())
        return leftOut.classNotSupported(sopClassUID);
    const auto syntax = std::ranges::find_if(proposal.transferSyntaxes, [&](const auto& item) {
        return prototype.supportsTransferSyntax(item.uid);
    });
    if (syntax == proposal.transferSyntaxes.end())
        return leftOut.syntaxesNotSupported(proposal);
    accepted.push_back({proposal.id, sopClassUID, syntax->uid});

    const auto& proposedRoles = request.userInformation.roles;
    if (const auto roles = proposedRoles.find(sopClassUID);
        roles != proposedRoles.end() && prototype.content().canHoldPixels())
        acceptance.userInformation.roles.insert(*roles);
}

} // namespace

std::string refusalOf(const DAssociateRQ& request) {
    if (!(request.protocolVersion & protocolVersion1))
        return "the peer speaks none of the versions of the protocol that this server does";
    try {
        if (request.titles.calledTitle() == library().ownAETitle)
            return {};
    } catch (const DVREncodingException&) {
        // The server's own title is a valid one.
    }
    return "the called title is not this server's, \"" + library().ownAETitle.text + "\"";
}

std::optional<Negotiation> negotiate(const DAssociateRQ& request) {
    if (!refusalOf(request).empty())
        return std::nullopt;

    DAssociateAC acceptance(request);
    LeftOut leftOut;
    for (const DPresentationContextItem& proposal : request.presentationContexts)
        consider(proposal, request, acceptance, leftOut);

    acceptance.userInformation.maximum.length = TCP_PDATA::maxPDULength;
    acceptance.userInformation.implementationClass.uid = library().implementationClassUID;
    acceptance.userInformation.implementationVersion.name = library().implementationVersionName.text;
    const std::size_t accepted = acceptance.presentationContexts.size();
    return Negotiation{std::move(acceptance), leftOut.text(accepted, request.presentationContexts.size())};
}

} // namespace dicom
