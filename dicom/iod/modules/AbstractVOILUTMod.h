#pragma once

#include "dicom/items/LookupTableItems.h"

namespace dicom {

/// The windows and tables that the modality suggests for display.
class AbstractVOILUTMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((WindowCenter, type3),
                     (WindowWidth, type3),
                     (WindowCenterWidthExplanation, type3),
                     (VOILUTSequence, type3))
};

} // namespace dicom
