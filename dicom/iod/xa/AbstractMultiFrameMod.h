#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// How many frames the pixel data holds, and which attributes tell them apart.
class AbstractMultiFrameMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((NumberOfFrames, type1), (FrameIncrementPointer, type1))
};

} // namespace dicom
