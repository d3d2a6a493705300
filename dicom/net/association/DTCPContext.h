#pragma once

#include "dicom/net/association/FilmSessions.h"
#include "dicom/net/association/ServerSettings.h"
#include "dicom/net/dimse/Message.h"
#include "dicom/net/dimse/Status.h"
#include "dicom/net/pdu/DAssociateRQ.h"
#include "dicom/object/SOP.h"

namespace dicom {

class PatientRootQRMod;

/// One association, seen from the server: it negotiates, hands each request to its service, and ends.
///
/// There are two kinds of failure. A request that fails is logged, read to its end and answered with a
/// status, and the association goes on. Whatever puts the connection out of step ends it with an abort.
class DTCPContext {
public:
    enum class State { AwaitingRequest, Established, Ended };

    /// Both arguments have to outlive the context.
    DTCPContext(CCustomSocket& socket, const ServerSettings& settings)
        : socket_(socket), settings_(settings) {}

    State state() const { return state_; }

    /// Waits for the next PDU or message, and acts on it. After a failure only abort() is left to do.
    void onServerReceive();

    /// Ends the association, and tells the peer if it is still there.
    void abort();

    /// Whether messages can still be exchanged.
    bool isUsable() const { return state_ == State::Established && socket_.isInStep(); }

    /// Throws DServiceException unless the peer's calling title is one of the known application entities or
    /// none is known.
    void requireKnownCaller() const;

    /// Logs a failure of this association, naming its peer, and the image that the request in hand stores.
    void logFailure(const std::exception& failure) const;

    /// Sends the instance with C-STORE, on an accepted context that can carry it, and returns the status
    /// of the peer's response. A failure is logged and thrown as a DException; isUsable() then says
    /// whether the next instance can be tried.
    Status sendStore(const SOP& instance);

private:
    void acceptAssociation();
    void handleRelease();
    void endAtPeersAbort();
    void dispatch();
    /// However the association ends, what it made ends with it.
    void end();

    // The services, each in a file of its own.
    void serveEcho(Message& request);
    void serveStore(Message& request);
    void serveFind(Message& request);
    void serveGet(Message& request);
    void serveNCreate(Message& request);
    void serveNSet(Message& request);
    void serveNAction(Message& request);

    /// Does the work of a request, reads the request to its end, and returns the status to answer with:
    /// success, that of a DServiceException, or `otherwise` for any other failure, which is logged.
    Status attempt(Message& request, Status otherwise, const std::function<void()>& work);

    /// The context that the message came on. Throws DException if that was never accepted.
    const PresentationContext& contextOf(const Message& message) const;

    /// The prototype of the class that a request names, which has to be the class of its context.
    /// Otherwise it throws a DServiceException with Status::ClassNotSupported.
    const SOP& prototypeFor(const Message& request, const UI& sopClassUID) const;

    /// The keys of a C-FIND or C-GET request, which is read to its end. Throws a DServiceException if the
    /// caller may not query, or if they are not an identifier of the patient-root model.
    PatientRootQRMod receiveIdentifier(Message& request, const UI& sopClassUID);

    /// Fills in what every response holds, and sends it on the request's context.
    template <std::derived_from<AbstractResponse> Response>
    void respond(const Message& request, Status status, Response& response, const SOP* dataSet = nullptr) {
        response.setCommandField(static_cast<std::uint16_t>(responseTo(request.command())));
        response.setMessageIDBeingRespondedTo(request.messageID());
        response.setDataSetType(dataSet ? dataSetFollows : noDataSet);
        response.setStatus(static_cast<std::uint16_t>(status));
        send(request.contextID(), response, dataSet);
    }

    void send(ContextID contextID, const DataSet& command, const SOP* dataSet);
    const PresentationContext& acceptedContext(ContextID id) const;
    Status awaitStoreResponse();
    std::uint16_t nextMessageID() { return messageID_++; }
    static void trace(std::string_view text);
    /// Who asks, for the log: the calling title and the peer's address, as in `"WS1" at 127.0.0.1:40312`.
    std::string caller(const AssociationTitles& titles) const;
    /// The peer as the log names it: by caller() once it has sent its titles, until then by its address.
    std::string peer() const;

    CCustomSocket& socket_;
    const ServerSettings& settings_;
    State state_ = State::AwaitingRequest;
    std::uint16_t messageID_ = 0;
    std::vector<PresentationContext> contexts_;
    /// Those of the peer's last association request, from the moment that they are read.
    std::optional<AssociationTitles> titles_;
    /// The SOP Instance UID that the C-STORE request in hand names, for the log. Empty between requests.
    std::string image_;
    DUserInformationItem peer_;
    FilmSessions filmSessions_;
};

} // namespace dicom
