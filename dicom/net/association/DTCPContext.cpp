// The life of an association. What its services share is in Exchange.cpp.

#include "dicom/net/association/DTCPContext.h"

#include "dicom/core/DStreamBuffer.h"
#include "dicom/core/Log.h"
#include "dicom/net/association/Negotiation.h"
#include "dicom/net/pdu/DAbort.h"
#include "dicom/net/pdu/DAssociateRJ.h"
#include "dicom/net/pdu/DRelease.h"
#include "dicom/net/transport/DTCPStream.h"

namespace dicom {
namespace {

// awaitPDU() has already taken the type off the connection, so only the body is left to decode
// here.
template <class Pdu>
Pdu readPDU(CCustomSocket& socket) {
    DTCPStream body(socket);
    Pdu pdu;
    pdu.read(body);
    return pdu;
}

// The body is encoded in memory first, so if write() throws, nothing of the PDU has been sent.
template <class Pdu>
void sendPDU(CCustomSocket& socket, const Pdu& pdu) {
    DStreamBuffer body;
    pdu.write(body);
    socket.sendPDU(Pdu::type, body.bytes());
}

} // namespace

// An association request counts only before the association is established, and data only while it
// is. A second association request therefore ends in the exception.
void DTCPContext::onServerReceive() {
    const PduType type = socket_.awaitPDU();
    if (type == PduType::ReleaseRq)
        handleRelease();
    else if (type == PduType::AssociateRq && state_ == State::AwaitingRequest)
        acceptAssociation();
    else if (type == PduType::PData && state_ == State::Established)
        dispatch();
    else if (type == PduType::Abort)
        endAtPeersAbort();
    else
        throw DException("DTCPContext server: Protocol Violation");
}

void DTCPContext::acceptAssociation() {
    trace("server: assocation request received");
    DTCPStream body(socket_);
    DAssociateRQ request;
    request.readFixedFields(body);
    // Kept before the items are read, so that if readItems() throws, logFailure() can already name
    // the peer by its title.
    titles_ = request.titles;
    request.readItems(body);

    // A refusal is an answer and not an exception. It leaves state_ at AwaitingRequest, so
    // onServerReceive() would still take another association request on this connection.
    const auto refuse = [&](const std::string& reason) {
        logException(DException("DTCPContext server: cannot establish association from " +
                                caller(request.titles) + " to " +
                                AssociationTitles::shown(request.titles.called) + ": " + reason));
        sendPDU(socket_, DAssociateRJ());
    };
    // negotiate() gives none exactly where refusalOf() has a text, so asking refusalOf() again
    // yields the reason to log.
    const auto negotiation = negotiate(request);
    if (!negotiation)
        return refuse(refusalOf(request));
    // A maximum of 0 means that the peer sets no limit, so it must not be taken for a length that
    // is too small.
    if (const std::uint32_t maximum = request.userInformation.maximum.length;
        maximum != 0 && maximum < TCP_PDATA::minPDULength)
        return refuse("the peer's maximum PDU length of " + toString(maximum) + " leaves no room for data");

    // A peer fails on its own side when its context was left out, so this line is all that says why.
    if (!negotiation->leftOut.empty())
        logNotice("DTCPContext server: association from " + caller(request.titles) + ": " +
                  negotiation->leftOut);
    // send() and contextOf() rely on these two members. The state changes only after the
    // acceptance has gone out, so isUsable() stays false if sending it fails.
    contexts_ = negotiation->acceptance.presentationContexts;
    peer_ = request.userInformation;
    sendPDU(socket_, negotiation->acceptance);
    state_ = State::Established;
}

void DTCPContext::dispatch() {
    Message request(socket_);
    switch (request.command()) {
    case Command::CEchoRq:
        return serveEcho(request);
    case Command::CStoreRq:
        return serveStore(request);
    case Command::CFindRq:
        return serveFind(request);
    case Command::CGetRq:
        return serveGet(request);
    case Command::NCreateRq:
        return serveNCreate(request);
    case Command::NSetRq:
        return serveNSet(request);
    case Command::NActionRq:
        return serveNAction(request);
    default:
        // Whatever has no service here, C-CANCEL included, gets no answer. Its data set still has
        // to be read, or the next message would start in the middle of it.
        return request.finish();
    }
}

void DTCPContext::handleRelease() {
    readPDU<DReleaseRQ>(socket_);
    // The film sessions are gone before the peer gets its reply, and the state is Ended even if
    // the reply cannot be sent.
    end();
    sendPDU(socket_, DReleaseRP());
}

void DTCPContext::endAtPeersAbort() {
    // A peer may end an association so, in place of a release, so this is no failure of the server's.
    log("DTCPContext server: the peer aborted the association");
    end();
}

void DTCPContext::abort() {
    end();
    // A lost connection can carry nothing, and a peer whose last PDU was an abort has ended the
    // association itself.
    if (socket_.isLost() || socket_.pduType() == PduType::Abort)
        return;
    try {
        sendPDU(socket_, DAbort());
    } catch (const DException&) {
        // The peer has gone meanwhile, and needs no telling.
    }
}

void DTCPContext::end() {
    // This may run more than once, as in abort() after a release: FilmSessions::end() empties its
    // set, so a second call finds nothing to discard.
    state_ = State::Ended;
    filmSessions_.end();
}

void DTCPContext::requireKnownCaller() const {
    try {
        // An empty list admits every caller without a look at the title. Otherwise titles_ is
        // dereferenced, so an association request must have been read before.
        if (settings_.knownEntities.empty() || settings_.knownEntities.contains(titles_->callingTitle()))
            return;
    } catch (const DVREncodingException&) {
        // No title of the list is invalid.
    }
    // The line of the failure names the title and the address.
    throw DServiceException(Status::NotAuthorised, "The calling AE title is not in etc/dicom-AEs.txt");
}

std::string DTCPContext::caller(const AssociationTitles& titles) const {
    return AssociationTitles::shown(titles.calling) + " at " + socket_.peerAddress();
}

std::string DTCPContext::peer() const {
    return titles_ ? caller(*titles_) : "at " + socket_.peerAddress();
}

void DTCPContext::logFailure(const std::exception& failure) const {
    logException(failure, "peer " + peer() + (image_.empty() ? "" : ", image " + image_));
}

void DTCPContext::trace(std::string_view text) {
    log(std::string("DTCPContext:").append(text));
}

} // namespace dicom
