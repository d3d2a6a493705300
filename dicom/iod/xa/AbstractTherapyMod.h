#pragma once

#include "dicom/items/TherapyItems.h"

namespace dicom {

/// The interventions made during the acquisition.
class AbstractTherapyMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((InterventionalTherapySequence, type3))
};

} // namespace dicom
