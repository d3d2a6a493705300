// C-GET as provider: each image that matches goes back by C-STORE on the same association, and one final
// response says how that went. Only one image is in memory at a time.

#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"
#include "dicom/net/query/QueryDatabase.h"
#include "dicom/net/query/SubOperations.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"

namespace dicom {
namespace {

/// Throws only if the association is lost, since the next image can be tried after any other failure.
Status sendStoredImage(DTCPContext& association, const ImageRow& image) {
    try {
        const auto stored = library().storedFile(image.sopInstanceUID).read();
        // The file may have been replaced since the indexer last ran.
        if (placeOf(stored->content(), image.sopInstanceUID).patient != image.patientID)
            throw DException("Image " + image.sopInstanceUID +
                             " is indexed under another patient than it names");
        return association.sendStore(*stored);
    } catch (const std::exception& failure) {
        if (!association.isUsable())
            throw;
        association.logFailure(failure);
        return Status::ProcessingFailure;
    }
}

} // namespace

void DTCPContext::serveGet(Message& request) {
    CGetRSPMsg response;
    SubOperations subOperations;
    const Status status = attempt(request, Status::CannotUnderstand, [&] {
        const UI sopClassUID = request.decodeCommand<CGetRQMsg>().getAffectedSOPClassUID();
        response.setAffectedSOPClassUID(sopClassUID);
        const PatientRootQRMod identifier = receiveIdentifier(request, sopClassUID);

        QueryDatabase database;
        failingWith(Status::DataSetMismatch, [&] { database.setGetKeys(identifier); });
        database.queryImagesWithPatients();
        for (const ImageRow& image : database.images)
            subOperations.count(sendStoredImage(*this, image));
    });
    if (status != Status::Success)
        return respond(request, status, response);

    subOperations.setCounts(response);
    respond(request, subOperations.overallStatus(), response);
    log("server: C-GET completed");
}

} // namespace dicom
