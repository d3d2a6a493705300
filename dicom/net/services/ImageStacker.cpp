/*
 * Reads a stored image back through its reference, gathers its patient, study, series and image
 * data in one message, and posts that to the host's queue.
 */
#include "dicom/net/services/ImageStacker.h"

#include "dicom/core/Log.h"
#include "dicom/iod/modules/AbstractGeneralImageMod.h"
#include "dicom/iod/modules/AbstractGeneralSeriesMod.h"
#include "dicom/iod/modules/AbstractGeneralStudyMod.h"
#include "dicom/iod/modules/AbstractPatientMod.h"
#include "dicom/net/services/CMessage1.h"
#include "dicom/object/SOP.h"

namespace dicom {
namespace {

template <class Module>
const Module& moduleOf(const SOP& instance) {
    // The cast checks at run time that the instance has the module. The result refers into the
    // instance, which therefore has to outlive it.
    const auto* module = dynamic_cast<const Module*>(&instance);
    if (!module)
        throw DException("The instance is not an image");
    return *module;
}

} // namespace

void ImageStacker::stack(const SOPInstanceRef& stored) const {
    // Returning here spares reading the image when nobody listens.
    if (!notifyThread)
        return;
    try {
        const auto instance = stored.dereference();
        CMessage1 message;
        message.setPatient(moduleOf<AbstractPatientMod>(*instance));
        message.setStudy(moduleOf<AbstractGeneralStudyMod>(*instance));
        message.setSeries(moduleOf<AbstractGeneralSeriesMod>(*instance));
        message.setImage(moduleOf<AbstractGeneralImageMod>(*instance), stored.sopInstanceUID);
        notifyThread->post({CMessage1::messageID, message});
    } catch (const DException& failure) {
        // The cause is logged because the new exception does not carry it. Exceptions of other
        // types, such as setImage's filesystem_error, pass through unchanged.
        logException(failure);
        throw DException("ImageStacker: invalid instance given");
    }
}

} // namespace dicom
