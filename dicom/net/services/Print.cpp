// N-CREATE, N-SET and N-ACTION. The print objects only live in the object pool, for as long as the
// association that made them: nothing is printed.

#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/Library.h"

namespace dicom {
namespace {

/// A new instance with the attributes that the request carries, if any.
std::shared_ptr<SOP>
receiveAttributes(Message& request, const SOP& prototype, const UI& uid, const UI& transferSyntax) {
    if (!isPrintSOPClass(prototype.getSOPClassUID()))
        throw DServiceException(Status::ClassNotSupported, "Not a print management SOP class");
    if (!request.hasDataSet())
        return prototype.createWithInstanceUID(uid);

    auto instance = prototype.createFromStream(uid, request.dataSet(), transferSyntax);
    request.finish();
    return instance;
}

/// Whatever a data set says, the peer has no say in the two UIDs.
void setIdentity(SOP& instance, const UI& uid) {
    dynamic_cast<AbstractSOPCommonMod&>(instance).setSOPClassAndInstanceUID({instance.getSOPClassUID(), uid});
}

/// One of the association's own sessions: to the caller any other instance is not there.
template <class Request>
std::shared_ptr<SOP> requestedSession(const FilmSessions& sessions, const Request& command) {
    const SOPInstanceRef reference{command.getRequestedSOPClassUID(), command.getRequestedSOPInstanceUID()};
    auto session = failingWith(Status::NoSuchInstance, [&] { return sessions.find(reference); });
    // The session's UID may have come to name a stored image since.
    if (session->getSOPClassUID() != reference.sopClassUID)
        throw DException("The instance is not of the requested SOP class");
    return session;
}

/// Where the memory limit leaves no room, the pool keeps what it had, and the peer may try again later.
void withinTheLimit(const std::function<void()>& keeping) {
    try {
        keeping();
    } catch (const DNoRoomException& noRoom) {
        throw DServiceException(Status::ResourceLimitation, noRoom);
    }
}

void modify(const std::shared_ptr<SOP>& target, SOP& changes) {
    withinTheLimit([&] {
        library().pool.keep(target, [&] {
            setIdentity(changes, target->getSOPInstanceUID());
            target->assign(changes);
        });
    });
}

} // namespace

void DTCPContext::serveNCreate(Message& request) {
    NCreateRSPMsg response;
    const Status status = attempt(request, Status::ProcessingFailure, [&] {
        const auto command = request.decodeCommand<NCreateRQMsg>();
        response.setAffectedSOPClassUID(command.getAffectedSOPClassUID());

        const SOP& prototype = prototypeFor(request, command.getAffectedSOPClassUID());
        const UI uid = library().pool.newUID();
        const auto instance = receiveAttributes(request, prototype, uid, contextOf(request).transferSyntax);
        withinTheLimit([&] { filmSessions_.keep(uid, instance, [&] { setIdentity(*instance, uid); }); });
        response.setAffectedSOPInstanceUID(uid);
    });
    respond(request, status, response);
    if (status == Status::Success)
        log("server: N-CREATE complete");
}

void DTCPContext::serveNSet(Message& request) {
    const Status status = attempt(request, Status::ProcessingFailure, [&] {
        const auto command = request.decodeCommand<NSetRQMsg>();
        const SOP& prototype = prototypeFor(request, command.getRequestedSOPClassUID());
        const auto changes =
            receiveAttributes(request, prototype, library().pool.newUID(), contextOf(request).transferSyntax);
        modify(requestedSession(filmSessions_, command), *changes);
    });
    NSetRSPMsg response;
    respond(request, status, response);
    if (status == Status::Success)
        log("server: N-SET complete");
}

void DTCPContext::serveNAction(Message& request) {
    const Status status = attempt(request, Status::ProcessingFailure, [&] {
        const auto command = request.decodeCommand<NActionRQMsg>();
        prototypeFor(request, command.getRequestedSOPClassUID());
        requestedSession(filmSessions_, command);
    });
    NActionRSPMsg response;
    respond(request, status, response);
    if (status == Status::Success)
        log("server: N-ACTION complete");
}

} // namespace dicom
