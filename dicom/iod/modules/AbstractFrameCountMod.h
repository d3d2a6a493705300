#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// No module of the standard: it is for the classes of one frame, in which some devices send several.
class AbstractFrameCountMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((NumberOfFrames, extra))
};

} // namespace dicom
