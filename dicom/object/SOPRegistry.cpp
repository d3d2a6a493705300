/*
 * Finds a class's prototype by its UID; the registry keeps ownership of the object that it returns
 * by reference.
 */
#include "dicom/object/SOPRegistry.h"

#include "dicom/core/DException.h"

namespace dicom {

const SOP& SOPRegistry::prototypeOf(const UI& sopClassUID) const {
    const auto found = prototypes_.find(sopClassUID);
    if (found == prototypes_.end())
        throw DException("Unknown SOP Class UID");
    return *found->second;
}

} // namespace dicom
