#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// Where a slice lies in the patient's coordinates.
class AbstractImagePlaneMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((SliceThickness, type2),
                     (ImagePositionPatient, type1),
                     (ImageOrientationPatient, type1),
                     (SliceLocation, type3),
                     (PixelSpacing, type1))
};

} // namespace dicom
