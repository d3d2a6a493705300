#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The pulse sequence and its parameters.
class AbstractMRImageMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ImageType, type3),
                     (ScanningSequence, type1),
                     (SequenceVariant, type1),
                     (ScanOptions, type2),
                     (MRAcquisitionType, type2),
                     (SequenceName, type3),
                     (AngioFlag, type3),
                     (RepetitionTime, type3),
                     (EchoTime, type2),
                     (InversionTime, type3),
                     (NumberOfAverages, type3),
                     (ImagingFrequency, type3),
                     (ImagedNucleus, type3),
                     (EchoNumbers, type3),
                     (MagneticFieldStrength, type3),
                     (SpacingBetweenSlices, type3),
                     (NumberOfPhaseEncodingSteps, type3),
                     (EchoTrainLength, type2),
                     (PercentSampling, type3),
                     (PercentPhaseFieldOfView, type3),
                     (PixelBandwidth, type3),
                     (TriggerTime, type3),
                     (NominalInterval, type3),
                     (BeatRejectionFlag, type3),
                     (LowRRValue, type3),
                     (HighRRValue, type3),
                     (IntervalsAcquired, type3),
                     (IntervalsRejected, type3),
                     (PVCRejection, type3),
                     (SkipBeats, type3),
                     (HeartRate, type3),
                     (CardiacNumberOfImages, type3),
                     (TriggerWindow, type3),
                     (ReconstructionDiameter, type3),
                     (ReceivingCoil, type3),
                     (TransmittingCoil, type3),
                     (AcquisitionMatrix, type3),
                     (PhaseEncodingDirection, type3),
                     (FlipAngle, type3),
                     (VariableFlipAngleFlag, type3),
                     (SAR, type3),
                     (dBdt, type3),
                     (TemporalPositionIdentifier, type3),
                     (NumberOfTemporalPositions, type3),
                     (TemporalResolution, type3),
                     (SamplesPerPixel, type1),
                     (PhotometricInterpretation, type1),
                     (BitsAllocated, type1),
                     (RescaleIntercept, extra),
                     (RescaleSlope, extra),
                     (Rescaletype, extra))
};

} // namespace dicom
