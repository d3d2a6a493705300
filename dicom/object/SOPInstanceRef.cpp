/*
 * Turns a pair of class and instance UID into the object in the library's pool, and recognises the
 * print classes by UID. The lookup goes by instance UID alone.
 */
#include "dicom/object/SOPInstanceRef.h"

#include "dicom/core/DException.h"
#include "dicom/object/Library.h"

namespace dicom {

SOPInstanceRef SOPInstanceRef::fromSOP(const SOP& object) {
    return {object.getSOPClassUID(), object.getSOPInstanceUID()};
}

std::shared_ptr<SOP> SOPInstanceRef::dereference() const {
    // An empty class UID skips this check, since a reference need not name its class.
    if (!sopClassUID.text.empty() && !library().isRegisteredSOPClass(sopClassUID))
        throw DPtrException("SOP Class unknown");
    auto object = library().pool.get(sopInstanceUID);
    if (!object)
        throw DPtrException(instanceNotPresent);
    return object;
}

bool SOPInstanceRef::exists() const {
    return library().pool.contains(sopInstanceUID);
}

bool isPrintSOPClass(const UI& sopClassUID) {
    const std::string& uid = sopClassUID.text;
    // Whole UIDs have to match: the grayscale box's 1.2.840.10008.5.1.1.4 is also the beginning of
    // the colour box's 1.2.840.10008.5.1.1.4.1.
    return uid == basicFilmSessionUID || uid == basicFilmBoxUID || uid == basicGrayscaleImageBoxUID ||
           uid == basicColorImageBoxUID;
}

bool isPrintSOPClass(const SOPInstanceRef& reference) {
    return isPrintSOPClass(reference.sopClassUID);
}

} // namespace dicom
