// How a C-FIND and a C-GET begin: with who may ask, and what is asked.

#include "dicom/net/association/DTCPContext.h"
#include "dicom/net/query/PatientRootQRMod.h"

namespace dicom {

PatientRootQRMod DTCPContext::receiveIdentifier(Message& request, const UI& sopClassUID) {
    requireKnownCaller();

    return failingWith(Status::DataSetMismatch, [&] {
        const auto identifier = prototypeFor(request, sopClassUID).createWithNewInstanceUID();
        const auto* keys = dynamic_cast<const PatientRootQRMod*>(identifier.get());
        if (!keys)
            throw DException("Information Model Unavailable");

        identifier->read(request.dataSet(), contextOf(request).transferSyntax);
        request.finish();
        return *keys;
    });
}

} // namespace dicom
