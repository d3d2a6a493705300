// C-FIND as provider: one pending response for each row that matches, then the final one.

#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"
#include "dicom/net/query/Matches.h"
#include "dicom/net/query/QueryDatabase.h"

namespace dicom {

void DTCPContext::serveFind(Message& request) {
    CFindRSPMsg response;
    const Status status = attempt(request, Status::CannotUnderstand, [&] {
        const UI sopClassUID = request.decodeCommand<CFindRQMsg>().getAffectedSOPClassUID();
        response.setAffectedSOPClassUID(sopClassUID);
        const PatientRootQRMod identifier = receiveIdentifier(request, sopClassUID);

        QueryDatabase database;
        failingWith(Status::DataSetMismatch, [&] { database.setFindKeys(identifier); });
        database.runQuery();
        log("Query Complete");

        // Only one of the lists has rows. Each match is made anew, since only some carry a character set.
        const ReportFailure reportFailure = [this](const std::exception& failure) { logFailure(failure); };
        const auto answer = [&](const auto& rows) {
            for (const auto& row : rows) {
                const auto match = prototypeFor(request, sopClassUID).create();
                setKeys(dynamic_cast<PatientRootQRMod&>(*match), row, reportFailure);
                respond(request, Status::Pending, response, match.get());
            }
        };
        answer(database.patients);
        answer(database.studies);
        answer(database.series);
        answer(database.images);
    });

    respond(request, status, response);
    if (status == Status::Success)
        log("server: C-FIND completed");
}

} // namespace dicom
