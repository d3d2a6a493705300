#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// Where source and detector stood around the patient.
class AbstractXAPositionerMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((DistanceSourcetoDetector, type3),
                     (DistanceSourcetoPatient, type3),
                     (EstimatedRadiographicMagnificationFactor, type3),
                     (PositionerMotion, type3),
                     (PositionerPrimaryAngle, type2),
                     (PositionerSecondaryAngle, type2),
                     (PositionerPrimaryAngleIncrement, type3),
                     (PositionerSecondaryAngleIncrement, type3),
                     (DetectorPrimaryAngle, type3),
                     (DetectorSecondaryAngle, type3))
};

} // namespace dicom
