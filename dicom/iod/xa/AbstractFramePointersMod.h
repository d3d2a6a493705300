#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The frames that are worth a look.
class AbstractFramePointersMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((RepresentativeFrameNumber, type3),
                     (FrameNumbersOfInterestFOI, type3),
                     (FramesOfInterestDescription, type3))
};

} // namespace dicom
