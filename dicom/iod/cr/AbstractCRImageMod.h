/*
 * Declares, as one attribute list for CRImageIOD to take in, how a plate was exposed and which
 * cassette held it.
 */
#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The exposure and the cassette.
class AbstractCRImageMod : public AbstractModule {
public:
    // In DICOM a type 3 attribute may be left out, so code that uses these has to allow for each
    // being absent, even KVP, which the CT module lists as type 2.
    DICOM_ATTRIBUTES((KVP, type3),
                     (PlateID, type3),
                     (DistanceSourcetoDetector, type3),
                     (DistanceSourcetoPatient, type3),
                     (ExposureTime, type3),
                     (XRayTubeCurrent, type3),
                     (Exposure, type3),
                     (GeneratorPower, type3),
                     (AcquisitionDeviceProcessingDescription, type3),
                     (AcquisitionDeviceProcessingCode, type3),
                     (CassetteOrientation, type3),
                     (CassetteSize, type3),
                     (ExposuresonPlate, type3),
                     (RelativeXrayExposure, type3),
                     (Sensitivity, type3))
};

} // namespace dicom
