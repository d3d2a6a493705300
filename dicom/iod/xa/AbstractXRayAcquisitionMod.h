#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The exposure and the field of view.
class AbstractXRayAcquisitionMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((KVP, type2),
                     (FieldOfViewShape, type3),
                     (FieldOfViewDimensions, type3),
                     (ExposureTime, type3),
                     (XRayTubeCurrent, type3),
                     (Exposure, type3),
                     (AveragePulseWidth, type3),
                     (RadiationSetting, type1),
                     (RadiationMode, type3),
                     (ImageAreaDoseProduct, type3),
                     (TypeOfFilters, type3),
                     (IntensifierSize, type3),
                     (ImagerPixelSpacing, type3),
                     (Grid, type3),
                     (FocalSpots, type3))
};

} // namespace dicom
