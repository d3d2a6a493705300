#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The shapes that bounded the beam.
class AbstractXRayCollimatorMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((CollimatorShape, type1),
                     (CollimatorLeftVerticalEdge, type3),
                     (CollimatorRightVerticalEdge, type3),
                     (CollimatorUpperHorizontalEdge, type3),
                     (CollimatorLowerHorizontalEdge, type3),
                     (CenterOfCircularCollimator, type3),
                     (RadiusOfCircularCollimator, type3),
                     (VerticesOfThePolygonalCollimator, type3))
};

} // namespace dicom
