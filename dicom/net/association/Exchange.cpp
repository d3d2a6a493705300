// What the services of an association share: the context of a request, its failure, and its answer.

#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"
#include "dicom/net/transport/PDataWriter.h"
#include "dicom/object/Library.h"

namespace dicom {

// The work may stop at any point of the request, since finish() below reads whatever is left of
// it.
Status DTCPContext::attempt(Message& request, Status otherwise, const std::function<void()>& work) {
    Status status = Status::Success;
    try {
        work();
    } catch (const std::exception& failure) {
        // Once the connection is out of step no status can be sent, so the failure goes on to the
        // caller, unlogged here and without finish().
        if (!isUsable())
            throw;
        logFailure(failure);
        const auto* refusal = dynamic_cast<const DServiceException*>(&failure);
        status = refusal ? refusal->status : otherwise;
    }
    request.finish();
    return status;
}

const PresentationContext& DTCPContext::contextOf(const Message& message) const {
    return acceptedContext(message.contextID());
}

const PresentationContext& DTCPContext::acceptedContext(ContextID id) const {
    const auto context = std::ranges::find(contexts_, id, &PresentationContext::id);
    if (context == contexts_.end())
        throw DException("DTCPContext: no appropriate TS");
    // The reference points into contexts_, so it holds only until acceptAssociation() replaces
    // that vector.
    return *context;
}

const SOP& DTCPContext::prototypeFor(const Message& request, const UI& sopClassUID) const {
    return failingWith(Status::ClassNotSupported, [&]() -> const SOP& {
        const SOP& prototype = library().registry.prototypeOf(sopClassUID);
        // A registered class is not enough: the peer must have negotiated this very class for the
        // context it uses.
        if (contextOf(request).abstractSyntax != sopClassUID)
            throw DException("DTCPContext: no appropriate TS");
        return prototype;
    });
}

void DTCPContext::send(ContextID contextID, const DataSet& command, const SOP* dataSet) {
    if (!isUsable())
        throw DException("DTCPContext: protocol violation");

    // The length is the peer's own limit from its association request, not the one this server
    // announced.
    TCP_PDATA::Writer writer(socket_, contextID, peer_.maximum.length);
    writer.setMode(TCP_PDATA::Section::CommandSet);
    CommandCoder().encode(writer, command);
    if (dataSet) {
        writer.setMode(TCP_PDATA::Section::DataSet);
        // CommandCoder fixes the encoding of the command set, while the data set follows the
        // syntax agreed for this context.
        dataSet->write(writer, acceptedContext(contextID).transferSyntax);
    }
    writer.finish();
}

} // namespace dicom
