#include "dicom/net/association/FilmSessions.h"

#include "dicom/core/DException.h"
#include "dicom/object/Library.h"

#include <utility>

namespace dicom {

std::shared_ptr<SOP> FilmSessions::find(const SOPInstanceRef& reference) const {
    if (!uids_.contains(reference.sopInstanceUID))
        throw DPtrException(instanceNotPresent);
    return reference.dereference();
}

void FilmSessions::end() {
    for (const UI& uid : std::exchange(uids_, {}))
        library().pool.discard(uid);
}

} // namespace dicom
