#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// How the table moved between frames.
class AbstractXRayTableMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((TableMotion, type2),
                     (TableVerticalIncrement, type3),
                     (TableLateralIncrement, type3),
                     (TableLongitudinalIncrement, type3),
                     (TableAngle, type3))
};

} // namespace dicom
