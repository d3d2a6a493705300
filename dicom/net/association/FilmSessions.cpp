#include "dicom/net/association/FilmSessions.h"

#include "dicom/core/DException.h"
#include "dicom/object/Library.h"

#include <utility>

namespace dicom {

void FilmSessions::keep(const UI& uid,
                        const std::shared_ptr<SOP>& session,
                        const std::function<void()>& change) {
    // It is one of them before the pool keeps it, so that no way out of here leaves it kept and unknown.
    const auto [listed, isNew] = uids_.insert(uid);
    try {
        library().pool.keep(session, change);
    } catch (...) {
        if (isNew)
            uids_.erase(listed);
        throw;
    }
}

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
