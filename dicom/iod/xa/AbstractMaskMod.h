#pragma once

#include "dicom/items/MaskSubtractionItem.h"

namespace dicom {

/// How to subtract a mask from the frames. It is held, not applied.
class AbstractMaskMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((RecommendedViewingMode, type2), (MaskSubtractionSequence, type1))
};

} // namespace dicom
