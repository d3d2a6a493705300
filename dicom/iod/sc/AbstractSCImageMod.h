#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// When the image was captured.
class AbstractSCImageMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((DateOfSecondaryCapture, type3), (TimeOfSecondaryCapture, type3))
};

} // namespace dicom
