// C-STORE as provider. A sender may delete its own copy when it reads "success", so that is said only of
// an image that has arrived whole and is on the disk under its name.

#include "dicom/coding/DataSetCoder.h"
#include "dicom/core/Log.h"
#include "dicom/net/association/DTCPContext.h"
#include "dicom/net/query/DataSource.h"
#include "dicom/net/services/ClassReadAhead.h"
#include "dicom/net/services/ImageStacker.h"
#include "dicom/net/services/WholeImage.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"

namespace dicom {
namespace {

std::shared_ptr<SOP>
decodeImage(DStreamBase& stream, const SOP& prototype, const UI& uid, const UI& transferSyntax) {
    try {
        return prototype.createFromStream(uid, stream, transferSyntax);
    } catch (const DMissingPixelDataException& missing) {
        throw DServiceException(Status::DataSetMismatch, missing);
    } catch (const std::bad_alloc&) {
        throw DServiceException(Status::OutOfResources, "The image does not fit into memory");
    }
}

void requireClassOfRequest(const UI& named, const SOPInstanceRef& requested) {
    if (named != requested.sopClassUID)
        throw DServiceException(Status::DataSetMismatch,
                                "The data set's SOP Class UID contradicts the request");
}

/// A data set need not repeat the UIDs of its request, but its file has to hold them.
void identify(SOP& image, const SOPInstanceRef& requested) {
    auto& common = dynamic_cast<AbstractSOPCommonMod&>(image);
    if (!common.hasSOPClassUID() || common.getSOPClassUID().text.empty())
        common.setSOPClassUID(requested.sopClassUID);
    if (!common.hasSOPInstanceUID() || common.getSOPInstanceUID().text.empty())
        common.setSOPInstanceUID(requested.sopInstanceUID);

    requireClassOfRequest(common.getSOPClassUID(), requested);
    if (common.getSOPInstanceUID() != requested.sopInstanceUID)
        throw DException("The data set's SOP Instance UID contradicts the request");
}

void store(Message& request,
           const SOP& prototype,
           const UI& transferSyntax,
           const SOPInstanceRef& requested) {
    const DFileContext file = library().storedFile(requested.sopInstanceUID);
    if (!prototype.content().canHoldPixels() || !request.hasDataSet())
        throw DServiceException(Status::DataSetMismatch, "The request holds no image");

    // Another class's data set would otherwise be refused for what this class requires of it.
    ClassReadAhead dataSet(request.dataSet(), transferSyntax);
    if (const auto& named = dataSet.sopClassUID())
        requireClassOfRequest(*named, requested);
    const auto image = decodeImage(dataSet, prototype, requested.sopInstanceUID, transferSyntax);
    // Until its last fragment is here, the sender can still break the message off.
    request.finish();

    failingWith(Status::DataSetMismatch, [&] {
        identify(*image, requested);
        requireWholeImage(*image);
    });
    // A UID names one instance, and a film session's is its own for as long as the session lasts.
    if (!library().pool.mayBeStored(*image))
        throw DServiceException(Status::DuplicateInstance, "The SOP Instance UID names a film session");
    // The sender may delete its copy once it hears "success", so it must not hear it of an image that no
    // query will find.
    placeOf(image->content(), requested.sopInstanceUID.text);
    failingWith(Status::OutOfResources, [&] {
        file.write(*image);
        library().pool.registerStoredFile(requested.sopInstanceUID);
    });
}

} // namespace

void DTCPContext::serveStore(Message& request) {
    CStoreRSPMsg response;
    const Status status = attempt(request, Status::CannotUnderstand, [&] {
        const auto command = request.decodeCommand<CStoreRQMsg>();
        const SOPInstanceRef requested{command.getAffectedSOPClassUID(), command.getAffectedSOPInstanceUID()};
        image_ = requested.sopInstanceUID.text;
        response.setAffectedSOPClassUID(requested.sopClassUID);
        response.setAffectedSOPInstanceUID(requested.sopInstanceUID);

        const SOP& prototype = failingWith(Status::DataSetMismatch, [&]() -> const SOP& {
            return prototypeFor(request, requested.sopClassUID);
        });
        store(request, prototype, contextOf(request).transferSyntax, requested);
        if (settings_.stacker)
            failingWith(Status::OutOfResources, [&] { settings_.stacker->stack(requested); });
    });

    respond(request, status, response);
    image_.clear();
    if (status == Status::Success)
        log("server: C-STORE completed");
}

} // namespace dicom
