/*
 * Declares the attributes of a CT slice: how it was scanned, how its pixels are stored, and how
 * stored values become rescaled ones. CTImageIOD takes in the list and then sets other forms for
 * the rescale slope and intercept.
 */
#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The scan parameters, and the line from stored values to Hounsfield units, or to the unit that Rescale
/// Type names instead.
class AbstractCTImageMod : public AbstractModule {
public:
    // The rescaled value is the stored value times the slope, plus the intercept: with slope 1 and
    // intercept -1024, a stored 1024 gives 0, the Hounsfield value of water. KVP is type 2, which
    // in DICOM has to be present but may be empty.
    DICOM_ATTRIBUTES((ImageType, type3),
                     (ScanOptions, type3),
                     (KVP, type2),
                     (DataCollectionDiameter, type3),
                     (ReconstructionDiameter, type3),
                     (DistanceSourcetoDetector, type3),
                     (DistanceSourcetoPatient, type3),
                     (GantryDetectorTilt, type3),
                     (TableHeight, type3),
                     (RotationDirection, type3),
                     (ExposureTime, type3),
                     (XRayTubeCurrent, type3),
                     (Exposure, type3),
                     (FilterType, type3),
                     (GeneratorPower, type3),
                     (FocalSpots, type3),
                     (ConvolutionKernel, type3),
                     (AcquisitionNumber, type3),
                     (SamplesPerPixel, type1),
                     (PhotometricInterpretation, type1),
                     (BitsAllocated, type1),
                     (BitsStored, type1),
                     (HighBit, type1),
                     (RescaleIntercept, type1),
                     (RescaleSlope, type1),
                     (Rescaletype, extra))
};

} // namespace dicom
