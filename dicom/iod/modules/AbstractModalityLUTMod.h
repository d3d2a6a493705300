#pragma once

#include "dicom/items/LookupTableItems.h"

namespace dicom {

/// From stored pixel values to the modality's units, by a line or by a table.
class AbstractModalityLUTMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((RescaleIntercept, type3),
                     (RescaleSlope, type3),
                     (Rescaletype, type3),
                     (ModalityLUTSequence, type3))
};

} // namespace dicom
