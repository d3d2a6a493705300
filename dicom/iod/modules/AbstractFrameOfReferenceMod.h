#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// Names the coordinate system that the slices of a series share.
class AbstractFrameOfReferenceMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((FrameOfReferenceUID, type1), (PositionReferenceIndicator, type2))
};

} // namespace dicom
