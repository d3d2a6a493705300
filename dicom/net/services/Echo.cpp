// C-ECHO: verification.

#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"

namespace dicom {

void DTCPContext::serveEcho(Message& request) {
    CEchoRSPMsg response;
    const Status status = attempt(request, Status::ProcessingFailure, [&] {
        const auto command = request.decodeCommand<CEchoRQMsg>();
        // Set before prototypeFor is called, so that the response names the class even if that
        // call throws.
        response.setAffectedSOPClassUID(command.getAffectedSOPClassUID());
        prototypeFor(request, command.getAffectedSOPClassUID());
        log("server: C-ECHO completed");
    });
    // This stands outside attempt, so the status it returned is what goes out.
    respond(request, status, response);
}

} // namespace dicom
