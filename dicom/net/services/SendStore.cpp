// C-STORE as user: the sub-operation that returns one image to a peer that retrieves.

#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"

namespace dicom {
namespace {

// Takes both UIDs from the instance itself, so the command names the same object as the data set
// sent with it.
CStoreRQMsg storeRequest(const SOP& instance, std::uint16_t messageID) {
    CStoreRQMsg command;
    command.setAffectedSOPClassUID(instance.getSOPClassUID());
    command.setCommandField(static_cast<std::uint16_t>(Command::CStoreRq));
    command.setMessageID(messageID);
    command.setPriority(lowPriority);
    command.setDataSetType(dataSetFollows);
    command.setAffectedSOPInstanceUID(instance.getSOPInstanceUID());
    return command;
}

// Where a peer retrieves many images on too few contexts, the log has to say which of them could not go.
std::string shown(const SOP& instance) {
    return "image " + instance.getSOPInstanceUID().text + ", of class " + instance.getSOPClassUID().text +
           " in transfer syntax " + instance.storedTransferSyntax().text;
}

} // namespace

// A status that the peer answers with is returned, even if it reports a failure. An exception on
// the way is logged and replaced by a DException that names the image.
Status DTCPContext::sendStore(const SOP& instance) {
    try {
        // The first context that fits is taken. One of the right class is passed over if the
        // instance cannot be written in its transfer syntax, and the search goes on to the next.
        const auto context = std::ranges::find_if(contexts_, [&](const PresentationContext& candidate) {
            return candidate.abstractSyntax == instance.getSOPClassUID() &&
                   instance.canBeWrittenIn(candidate.transferSyntax);
        });
        if (context == contexts_.end())
            throw DException("DTCPContext: no appropriate TS for " + shown(instance));

        send(context->id, storeRequest(instance, nextMessageID()), &instance);
        const Status status = awaitStoreResponse();
        trace("Client: C-STORE complete");
        return status;
    } catch (const std::exception& failure) {
        logFailure(failure);
        throw DException("DTCPContext: error while C-STORE of " + shown(instance));
    }
}

Status DTCPContext::awaitStoreResponse() {
    // A PDU of another type than P-DATA ends the loop and counts as a protocol violation.
    while (socket_.awaitPDU() == PduType::PData) {
        Message message(socket_);
        message.finish();
        if (message.command() == responseTo(Command::CStoreRq))
            return static_cast<Status>(message.decodeCommand<CStoreRSPMsg>().getStatus().value);
        // The peer may cancel its retrieval while a response is due. If C-CANCEL arrives first, it
        // is read and dropped here, and the next turn takes the C-STORE response. Any other
        // command breaks off the wait.
        if (message.command() != Command::CCancelRq)
            break;
    }
    socket_.loseStep();
    throw DException("Client: Protocol Violation");
}

} // namespace dicom
