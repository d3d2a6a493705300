/*
 * Declares descriptors of attributes, each tying a tag and a name to the VR that is written and
 * the holder type that keeps the value. The lists of the classes point to such descriptors, and
 * DataSet takes them as keys, with the holder type deciding what get() and set() deal in. A lookup
 * by descriptor compares addresses, so another descriptor with the same tag is not found. The
 * order of the lines is for the reader: AttributeTable sorts its rows by tag itself.
 */
#pragma once

// The data dictionary, in tag order. A holder of several values states their multiplicity (see
// MultiValue.h). A sequence attribute is declared beside the class of its items.

#include "dicom/coding/AttributeDescriptor.h"
#include "dicom/core/ParsedValues.h"
#include "dicom/core/StringValues.h"

namespace dicom::attr {

// File meta information
DICOM_ATTRIBUTE(0x0002, 0x0000, GroupLength, "UL", UL);
// An OB holder is a Container, so its bytes can be changed in place through get(); that alone does
// not make the attribute present.
DICOM_ATTRIBUTE(0x0002, 0x0001, FileMetaInformationVersion, "OB", OB);
// In a DICOM file this and the next UID repeat the SOPClassUID and SOPInstanceUID of the data set
// behind the header, so a change has to be made in both places.
DICOM_ATTRIBUTE(0x0002, 0x0002, MediaStorageSOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0003, MediaStorageSOPInstanceUID, "UI", UI);
// Tells how the data set after this group is encoded. The group itself is in explicit VR little
// endian whatever stands here, or a reader could not get as far as this UID.
DICOM_ATTRIBUTE(0x0002, 0x0010, TransferSyntaxUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0012, ImplementationClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0013, ImplementationVersionName, "SH", SH);
DICOM_ATTRIBUTE(0x0002, 0x0016, SourceApplicationEntityTitle, "AE", AE);
DICOM_ATTRIBUTE(0x0002, 0x0100, PrivateInformationCreatorUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0102, PrivateInformation, "OB", OB);

// Directory structure
DICOM_ATTRIBUTE(0x0004, 0x1130, FileSetID, "CS", CS);
// One value for each component of a path, from the root down, and at most eight: DOCS\README is
// two values.
DICOM_ATTRIBUTE(0x0004, 0x1141, FileSetDescriptorFileID, "CS", MultiValue<CS, 1, 8>);
// decodeDataSet() switches the character coding for SpecificCharacterSet alone, so this one has no
// effect on how the texts of the data set are read.
DICOM_ATTRIBUTE(0x0004, 0x1142, SpecificCharacterSetOfFileSetDescriptorFile, "CS", CS);
// Directory offsets count bytes from the start of the file, preamble included, and 0 means that
// there is no such record. A change in the length of anything before a record makes the offsets to
// it stale.
DICOM_ATTRIBUTE(0x0004, 0x1200, OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity, "UL", UL);
DICOM_ATTRIBUTE(0x0004, 0x1202, OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity, "UL", UL);
DICOM_ATTRIBUTE(0x0004, 0x1212, FileSetConsistencyFlag, "US", US);
// Links the records of one level into a chain that ends at 0. The offset of the lower level,
// further down, starts the chain of the level beneath.
DICOM_ATTRIBUTE(0x0004, 0x1400, OffsetOfTheNextDirectoryRecord, "UL", UL);
// 0xFFFF marks a record in use. One with 0 is to be ignored, though it can still stand in the
// chain.
DICOM_ATTRIBUTE(0x0004, 0x1410, RecordInUseFlag, "US", US);
DICOM_ATTRIBUTE(0x0004, 0x1420, OffsetOfTheReferencedLowerLevelDirectoryEntity, "UL", UL);
DICOM_ATTRIBUTE(0x0004, 0x1430, DirectoryRecordType, "CS", CS);
DICOM_ATTRIBUTE(0x0004, 0x1432, PrivateRecordUID, "UI", UI);
DICOM_ATTRIBUTE(0x0004, 0x1500, ReferencedFileID, "CS", MultiValue<CS, 1, 8>);
DICOM_ATTRIBUTE(0x0004, 0x1504, MRDRDirectoryRecordOffset, "UL", UL);
DICOM_ATTRIBUTE(0x0004, 0x1510, ReferencedSOPClassUIDInFile, "UI", UI);
DICOM_ATTRIBUTE(0x0004, 0x1511, ReferencedSOPInstanceUIDInFile, "UI", UI);
DICOM_ATTRIBUTE(0x0004, 0x1512, ReferencedTransferSyntaxUIDInFile, "UI", UI);

// Identification
DICOM_ATTRIBUTE(0x0008, 0x0005, SpecificCharacterSet, "CS", MultiValue<CS>);
// The place of a value matters: the first tells original from derived pixels, the second primary
// from secondary images. ORIGINAL\PRIMARY\AXIAL is three values.
DICOM_ATTRIBUTE(0x0008, 0x0008, ImageType, "CS", MultiValue<CS>);
DICOM_ATTRIBUTE(0x0008, 0x0012, InstanceCreationDate, "DA", DA);
DICOM_ATTRIBUTE(0x0008, 0x0013, InstanceCreationTime, "TM", TM);
DICOM_ATTRIBUTE(0x0008, 0x0014, InstanceCreatorUID, "UI", UI);
DICOM_ATTRIBUTE(0x0008, 0x0016, SOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0008, 0x0018, SOPInstanceUID, "UI", UI);
// DA holds only a day. The time of day stands in the matching TM attribute, so sorting by
// StudyDate alone leaves the studies of one day unordered.
DICOM_ATTRIBUTE(0x0008, 0x0020, StudyDate, "DA", DA);
DICOM_ATTRIBUTE(0x0008, 0x0021, SeriesDate, "DA", DA);
DICOM_ATTRIBUTE(0x0008, 0x0022, AcquisitionDate, "DA", DA);
DICOM_ATTRIBUTE(0x0008, 0x0023, ImageDate, "DA", DA);
DICOM_ATTRIBUTE(0x0008, 0x0030, StudyTime, "TM", TM);
DICOM_ATTRIBUTE(0x0008, 0x0031, SeriesTime, "TM", TM);
DICOM_ATTRIBUTE(0x0008, 0x0032, AcquisitionTime, "TM", TM);
DICOM_ATTRIBUTE(0x0008, 0x0033, ImageTime, "TM", TM);
DICOM_ATTRIBUTE(0x0008, 0x0050, AccessionNumber, "SH", SH);
// Names the level that a query searches: PATIENT, STUDY, SERIES or IMAGE.
DICOM_ATTRIBUTE(0x0008, 0x0052, QueryRetrieveLevel, "CS", CS);
DICOM_ATTRIBUTE(0x0008, 0x0060, Modality, "CS", CS);
DICOM_ATTRIBUTE(0x0008, 0x0064, ConversionType, "CS", CS);
DICOM_ATTRIBUTE(0x0008, 0x0070, Manufacturer, "LO", LO);
DICOM_ATTRIBUTE(0x0008, 0x0080, InstitutionName, "LO", LO);
DICOM_ATTRIBUTE(0x0008, 0x0081, InstitutionAddress, "ST", ST);
// One name, unlike the lists of physicians below. It is no Container, so it is replaced through
// set() and cannot be changed in place.
DICOM_ATTRIBUTE(0x0008, 0x0090, ReferringPhysiciansName, "PN", PN);

// Coded entries
DICOM_ATTRIBUTE(0x0008, 0x0100, CodeValue, "SH", SH);
// A CodeValue means something only within the scheme named here, so the two have to be compared
// together. CodeMeaning is text for people.
DICOM_ATTRIBUTE(0x0008, 0x0102, CodingSchemeDesignator, "SH", SH);
DICOM_ATTRIBUTE(0x0008, 0x0104, CodeMeaning, "LO", LO);

// Descriptions, people and references
DICOM_ATTRIBUTE(0x0008, 0x1010, StationName, "SH", SH);
DICOM_ATTRIBUTE(0x0008, 0x1030, StudyDescription, "LO", LO);
DICOM_ATTRIBUTE(0x0008, 0x103E, SeriesDescription, "LO", LO);
DICOM_ATTRIBUTE(0x0008, 0x1040, InstitutionalDepartmentName, "LO", LO);
// A backslash parts the names. As a list it can be changed in place, which leaves its presence as
// it was.
DICOM_ATTRIBUTE(0x0008, 0x1048, PhysiciansOfRecord, "PN", MultiValue<PN>);
DICOM_ATTRIBUTE(0x0008, 0x1050, PerformingPhysiciansName, "PN", MultiValue<PN>);
DICOM_ATTRIBUTE(0x0008, 0x1060, NameOfPhysiciansReadingStudy, "PN", MultiValue<PN>);
DICOM_ATTRIBUTE(0x0008, 0x1070, OperatorsName, "PN", MultiValue<PN>);
DICOM_ATTRIBUTE(0x0008, 0x1080, AdmittingDiagnosesDescription, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0008, 0x1090, ManufacturersModelName, "LO", LO);
DICOM_ATTRIBUTE(0x0008, 0x1150, ReferencedSOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0008, 0x1155, ReferencedSOPInstanceUID, "UI", UI);
DICOM_ATTRIBUTE(0x0008, 0x1160, ReferencedFrameNumber, "IS", IS);
DICOM_ATTRIBUTE(0x0008, 0x2111, DerivationDescription, "ST", ST);
// Frames are counted from 1, so code that indexes them from 0 has to subtract 1.
DICOM_ATTRIBUTE(0x0008, 0x2142, StartTrim, "IS", IS);
DICOM_ATTRIBUTE(0x0008, 0x2143, StopTrim, "IS", IS);
DICOM_ATTRIBUTE(0x0008, 0x2144, RecommendedDisplayFrameRate, "IS", IS);

// Patient
DICOM_ATTRIBUTE(0x0010, 0x0010, PatientsName, "PN", PN);
DICOM_ATTRIBUTE(0x0010, 0x0020, PatientID, "LO", LO);
DICOM_ATTRIBUTE(0x0010, 0x0030, PatientsBirthDate, "DA", DA);
DICOM_ATTRIBUTE(0x0010, 0x0032, PatientsBirthTime, "TM", TM);
DICOM_ATTRIBUTE(0x0010, 0x0040, PatientsSex, "CS", CS);
DICOM_ATTRIBUTE(0x0010, 0x1000, OtherPatientIDs, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0010, 0x1001, OtherPatientNames, "PN", MultiValue<PN>);
// AS is three digits and a unit, D, W, M or Y: 018M is eighteen months, so the number alone is not
// an age in years.
DICOM_ATTRIBUTE(0x0010, 0x1010, PatientsAge, "AS", AS);
DICOM_ATTRIBUTE(0x0010, 0x1020, PatientsSize, "DS", DS);
DICOM_ATTRIBUTE(0x0010, 0x1030, PatientsWeight, "DS", DS);
DICOM_ATTRIBUTE(0x0010, 0x2160, EthnicGroup, "SH", SH);
DICOM_ATTRIBUTE(0x0010, 0x2180, Occupation, "SH", SH);
DICOM_ATTRIBUTE(0x0010, 0x21B0, AdditionalPatientHistory, "LT", LT);
DICOM_ATTRIBUTE(0x0010, 0x4000, PatientComments, "LT", LT);

// Acquisition
DICOM_ATTRIBUTE(0x0018, 0x0010, ContrastBolusAgent, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x0015, BodyPartExamined, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x0020, ScanningSequence, "CS", MultiValue<CS>);
DICOM_ATTRIBUTE(0x0018, 0x0021, SequenceVariant, "CS", MultiValue<CS>);
DICOM_ATTRIBUTE(0x0018, 0x0022, ScanOptions, "CS", MultiValue<CS>);
DICOM_ATTRIBUTE(0x0018, 0x0023, MRAcquisitionType, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x0024, SequenceName, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x0025, AngioFlag, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x0027, InterventionDrugStopTime, "TM", TM);
DICOM_ATTRIBUTE(0x0018, 0x0035, InterventionDrugStartTime, "TM", TM);
DICOM_ATTRIBUTE(0x0018, 0x0038, InterventionalStatus, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x0039, TherapyDescription, "CS", CS);
// Frames per second, whereas FrameTime is milliseconds per frame: a rate of 25 goes with a time of
// 40.
DICOM_ATTRIBUTE(0x0018, 0x0040, CineRate, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x0050, SliceThickness, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0060, KVP, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0072, EffectiveSeriesDuration, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0080, RepetitionTime, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0081, EchoTime, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0082, InversionTime, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0083, NumberOfAverages, "DS", DS);
// In MHz. Protons precess at about 42.58 MHz per tesla, so a MagneticFieldStrength of 1.5 goes
// with about 63.9.
DICOM_ATTRIBUTE(0x0018, 0x0084, ImagingFrequency, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0085, ImagedNucleus, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x0086, EchoNumbers, "IS", MultiValue<IS>);
DICOM_ATTRIBUTE(0x0018, 0x0087, MagneticFieldStrength, "DS", DS);
// Measured from centre to centre, so it is not the gap: a SliceThickness of 5 mm with a spacing of
// 6 mm leaves 1 mm between slices.
DICOM_ATTRIBUTE(0x0018, 0x0088, SpacingBetweenSlices, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0089, NumberOfPhaseEncodingSteps, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x0090, DataCollectionDiameter, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0091, EchoTrainLength, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x0093, PercentSampling, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0094, PercentPhaseFieldOfView, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x0095, PixelBandwidth, "DS", DS);

// Equipment and protocol
DICOM_ATTRIBUTE(0x0018, 0x1000, DeviceSerialNumber, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1004, PlateID, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1010, SecondaryCaptureDeviceID, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1012, DateOfSecondaryCapture, "DA", DA);
DICOM_ATTRIBUTE(0x0018, 0x1014, TimeOfSecondaryCapture, "TM", TM);
DICOM_ATTRIBUTE(0x0018, 0x1016, SecondaryCaptureDeviceManufacturer, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1018, SecondaryCaptureDeviceManufacturersModelName, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1019, SecondaryCaptureDeviceSoftwareVersions, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0018, 0x1020, SoftwareVersions, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0018, 0x1022, VideoImageFormatAcquired, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x1023, DigitalImageFormatAcquired, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1030, ProtocolName, "LO", LO);

// Contrast administration
DICOM_ATTRIBUTE(0x0018, 0x1040, ContrastBolusRoute, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1041, ContrastBolusVolume, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1042, ContrastBolusStartTime, "TM", TM);
DICOM_ATTRIBUTE(0x0018, 0x1043, ContrastBolusStopTime, "TM", TM);
DICOM_ATTRIBUTE(0x0018, 0x1044, ContrastBolusTotalDose, "DS", DS);
// Rates in ml/s that pair by position with the durations in seconds below: 3 ml/s for 10 s is 30
// ml. The count of each list is checked on its own, not against the other.
DICOM_ATTRIBUTE(0x0018, 0x1046, ContrastFlowRates, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1047, ContrastFlowDurations, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1048, ContrastBolusIngredient, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1049, ContrastBolusIngredientConcentration, "DS", DS);

// Resolution and timing
DICOM_ATTRIBUTE(0x0018, 0x1050, SpatialResolution, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1060, TriggerTime, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1062, NominalInterval, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1063, FrameTime, "DS", DS);
// Milliseconds since the frame before, with 0 for the first: 0\40\60 puts the frames at 0, 40 and
// 100. It takes one value per frame, a tie to NumberOfFrames that a multiplicity cannot express.
DICOM_ATTRIBUTE(0x0018, 0x1065, FrameTimeVector, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1066, FrameDelay, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1080, BeatRejectionFlag, "CS", CS);
// A limit in milliseconds for the interval between beats, not a rate: 1000 corresponds to a
// HeartRate of 60.
DICOM_ATTRIBUTE(0x0018, 0x1081, LowRRValue, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1082, HighRRValue, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1083, IntervalsAcquired, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1084, IntervalsRejected, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1085, PVCRejection, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1086, SkipBeats, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1088, HeartRate, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1090, CardiacNumberOfImages, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1094, TriggerWindow, "IS", IS);

// Acquisition geometry and exposure
DICOM_ATTRIBUTE(0x0018, 0x1100, ReconstructionDiameter, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1110, DistanceSourcetoDetector, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1111, DistanceSourcetoPatient, "DS", DS);
// The ratio of the two distances above: 1000 mm to the detector over 800 mm to the patient gives
// 1.25.
DICOM_ATTRIBUTE(0x0018, 0x1114, EstimatedRadiographicMagnificationFactor, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1120, GantryDetectorTilt, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1130, TableHeight, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1134, TableMotion, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1135, TableVerticalIncrement, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1136, TableLateralIncrement, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1137, TableLongitudinalIncrement, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1138, TableAngle, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1140, RotationDirection, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1147, FieldOfViewShape, "CS", CS);
// A round field takes one value, its diameter, and a rectangular one two, hence the bounds 1 and
// 2.
DICOM_ATTRIBUTE(0x0018, 0x1149, FieldOfViewDimensions, "IS", MultiValue<IS, 1, 2>);
DICOM_ATTRIBUTE(0x0018, 0x1150, ExposureTime, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1151, XRayTubeCurrent, "IS", IS);
// In mAs, the product of the two above: 100 ms at 200 mA is 20. IS holds whole numbers, so the
// 0.25 mAs of 5 ms at 50 mA cannot be stated.
DICOM_ATTRIBUTE(0x0018, 0x1152, Exposure, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1154, AveragePulseWidth, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1155, RadiationSetting, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x115A, RadiationMode, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x115E, ImageAreaDoseProduct, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1160, FilterType, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x1161, TypeOfFilters, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0018, 0x1162, IntensifierSize, "DS", DS);
// Spacing at the detector, between rows first and then between columns. The beam widens on its
// way, so with a magnification of 1.25 a spacing of 0.5 mm here is 0.4 mm in the patient.
DICOM_ATTRIBUTE(0x0018, 0x1164, ImagerPixelSpacing, "DS", MultiValue<DS, 2>);
DICOM_ATTRIBUTE(0x0018, 0x1166, Grid, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1170, GeneratorPower, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1180, CollimatorGridName, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x1190, FocalSpots, "DS", MultiValue<DS>);

// Calibration, reconstruction and processing
DICOM_ATTRIBUTE(0x0018, 0x1200, DateOfLastCalibration, "DA", MultiValue<DA>);
DICOM_ATTRIBUTE(0x0018, 0x1201, TimeOfLastCalibration, "TM", MultiValue<TM>);
DICOM_ATTRIBUTE(0x0018, 0x1210, ConvolutionKernel, "SH", MultiValue<SH>);
DICOM_ATTRIBUTE(0x0018, 0x1242, ActualFrameDuration, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1244, PreferredPlaybackSequencing, "US", US);
DICOM_ATTRIBUTE(0x0018, 0x1250, ReceivingCoil, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x1251, TransmittingCoil, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x1260, PlateType, "SH", SH);
DICOM_ATTRIBUTE(0x0018, 0x1261, PhosphorType, "LO", LO);
// Frequency rows, frequency columns, phase rows, phase columns. Each direction uses one axis, so
// two of the four are 0, as in 256\0\0\192.
DICOM_ATTRIBUTE(0x0018, 0x1310, AcquisitionMatrix, "US", MultiValue<US, 4>);
DICOM_ATTRIBUTE(0x0018, 0x1312, PhaseEncodingDirection, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1314, FlipAngle, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1315, VariableFlipAngleFlag, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1316, SAR, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1318, dBdt, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1400, AcquisitionDeviceProcessingDescription, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1401, AcquisitionDeviceProcessingCode, "LO", LO);
DICOM_ATTRIBUTE(0x0018, 0x1402, CassetteOrientation, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1403, CassetteSize, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x1404, ExposuresonPlate, "US", US);
DICOM_ATTRIBUTE(0x0018, 0x1405, RelativeXrayExposure, "IS", IS);

// Positioner
DICOM_ATTRIBUTE(0x0018, 0x1500, PositionerMotion, "CS", CS);
// Signed degrees: left anterior oblique is positive and right negative. The secondary angle is
// positive towards the head.
DICOM_ATTRIBUTE(0x0018, 0x1510, PositionerPrimaryAngle, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1511, PositionerSecondaryAngle, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1520, PositionerPrimaryAngleIncrement, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1521, PositionerSecondaryAngleIncrement, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0018, 0x1530, DetectorPrimaryAngle, "DS", DS);
DICOM_ATTRIBUTE(0x0018, 0x1531, DetectorSecondaryAngle, "DS", DS);

// Shutter and collimator
DICOM_ATTRIBUTE(0x0018, 0x1600, ShutterShape, "CS", MultiValue<CS, 1, 3>);
// The four edges apply only if ShutterShape includes RECTANGULAR. Vertical edges are column
// numbers of the image, horizontal ones row numbers.
DICOM_ATTRIBUTE(0x0018, 0x1602, ShutterLeftVerticalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1604, ShutterRightVerticalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1606, ShutterUpperHorizontalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1608, ShutterLowerHorizontalEdge, "IS", IS);
// Row first and then column, the reverse of x and y.
DICOM_ATTRIBUTE(0x0018, 0x1610, CenterOfCircularShutter, "IS", MultiValue<IS, 2>);
DICOM_ATTRIBUTE(0x0018, 0x1612, RadiusOfCircularShutter, "IS", IS);
// Row and column of each corner in turn, so a triangle is six values.
DICOM_ATTRIBUTE(0x0018, 0x1620, VerticesOfThePolygonalShutter, "IS", MultiValue<IS>);
// Shapes can be combined, hence up to three values. A collimator limits the beam itself, whereas
// the shutter only hides pixels on display.
DICOM_ATTRIBUTE(0x0018, 0x1700, CollimatorShape, "CS", MultiValue<CS, 1, 3>);
DICOM_ATTRIBUTE(0x0018, 0x1702, CollimatorLeftVerticalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1704, CollimatorRightVerticalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1706, CollimatorUpperHorizontalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1708, CollimatorLowerHorizontalEdge, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1710, CenterOfCircularCollimator, "IS", MultiValue<IS, 2>);
DICOM_ATTRIBUTE(0x0018, 0x1712, RadiusOfCircularCollimator, "IS", IS);
DICOM_ATTRIBUTE(0x0018, 0x1720, VerticesOfThePolygonalCollimator, "IS", MultiValue<IS>);

// Position and sensitivity
DICOM_ATTRIBUTE(0x0018, 0x5100, PatientPosition, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x5101, ViewPosition, "CS", CS);
DICOM_ATTRIBUTE(0x0018, 0x6000, Sensitivity, "DS", DS);

// Relationship
DICOM_ATTRIBUTE(0x0020, 0x000D, StudyInstanceUID, "UI", UI);
DICOM_ATTRIBUTE(0x0020, 0x000E, SeriesInstanceUID, "UI", UI);
// The ID and the numbers below are for people and can repeat between studies, so images are to be
// grouped by the UIDs above.
DICOM_ATTRIBUTE(0x0020, 0x0010, StudyID, "SH", SH);
DICOM_ATTRIBUTE(0x0020, 0x0011, SeriesNumber, "IS", IS);
DICOM_ATTRIBUTE(0x0020, 0x0012, AcquisitionNumber, "IS", IS);
DICOM_ATTRIBUTE(0x0020, 0x0013, ImageNumber, "IS", IS);
DICOM_ATTRIBUTE(0x0020, 0x0020, PatientOrientation, "CS", MultiValue<CS, 2>);
// The x, y and z in millimetres of the centre of the first voxel, not of its corner.
DICOM_ATTRIBUTE(0x0020, 0x0032, ImagePositionPatient, "DS", MultiValue<DS, 3>);
// Direction cosines of a row, then of a column. 1\0\0\0\1\0 is an axial slice; the cross product
// 0, 0, 1 is the normal along which slices can be sorted.
DICOM_ATTRIBUTE(0x0020, 0x0037, ImageOrientationPatient, "DS", MultiValue<DS, 6>);
// Positions in two series can be compared directly only when this UID is the same.
DICOM_ATTRIBUTE(0x0020, 0x0052, FrameOfReferenceUID, "UI", UI);
DICOM_ATTRIBUTE(0x0020, 0x0060, Laterality, "CS", CS);
DICOM_ATTRIBUTE(0x0020, 0x0100, TemporalPositionIdentifier, "IS", IS);
DICOM_ATTRIBUTE(0x0020, 0x0105, NumberOfTemporalPositions, "IS", IS);
DICOM_ATTRIBUTE(0x0020, 0x0110, TemporalResolution, "DS", DS);
DICOM_ATTRIBUTE(0x0020, 0x1002, ImagesInAcquisition, "IS", IS);
DICOM_ATTRIBUTE(0x0020, 0x1040, PositionReferenceIndicator, "LO", LO);
DICOM_ATTRIBUTE(0x0020, 0x1041, SliceLocation, "DS", DS);
DICOM_ATTRIBUTE(0x0020, 0x4000, ImageComments, "LT", LT);

// Image presentation
DICOM_ATTRIBUTE(0x0028, 0x0002, SamplesPerPixel, "US", US);
DICOM_ATTRIBUTE(0x0028, 0x0004, PhotometricInterpretation, "CS", CS);
// Matters only with several samples per pixel: 0 keeps the samples of a pixel together, 1 stores a
// whole plane of each.
DICOM_ATTRIBUTE(0x0028, 0x0006, PlanarConfiguration, "US", US);
DICOM_ATTRIBUTE(0x0028, 0x0008, NumberOfFrames, "IS", IS);
// Each tag is held as two words: its group, then its element.
DICOM_ATTRIBUTE(0x0028, 0x0009, FrameIncrementPointer, "AT", MultiValue<US>);
// With Columns and the bit depth it gives the size of a plain frame: 512 by 512 with one sample of
// 16 BitsAllocated is 524288 bytes.
DICOM_ATTRIBUTE(0x0028, 0x0010, Rows, "US", US);
DICOM_ATTRIBUTE(0x0028, 0x0011, Columns, "US", US);
// The distance between rows comes first: with 0.5\0.7 neighbours in a column are 0.5 mm apart and
// neighbours in a row 0.7 mm.
DICOM_ATTRIBUTE(0x0028, 0x0030, PixelSpacing, "DS", MultiValue<DS, 2>);
DICOM_ATTRIBUTE(0x0028, 0x0034, PixelAspectRatio, "IS", MultiValue<IS, 2>);
DICOM_ATTRIBUTE(0x0028, 0x0100, BitsAllocated, "US", US);
DICOM_ATTRIBUTE(0x0028, 0x0101, BitsStored, "US", US);
// Counted from 0, so 12 BitsStored at the bottom of the word give 11.
DICOM_ATTRIBUTE(0x0028, 0x0102, HighBit, "US", US);
// hasSignedPixels() takes any value but 0 for signed, and an absent attribute for unsigned.
DICOM_ATTRIBUTE(0x0028, 0x0103, PixelRepresentation, "US", US);
// vrToWrite() settles on US or SS from the image that is being encoded. The holder is signed
// either way, so whoever uses the value has to look at PixelRepresentation: as 16-bit words, 65535
// and -1 have the same bits.
DICOM_ATTRIBUTE(0x0028, 0x0106, SmallestImagePixelValue, vrOfPixelValue, SS);
DICOM_ATTRIBUTE(0x0028, 0x0107, LargestImagePixelValue, vrOfPixelValue, SS);
DICOM_ATTRIBUTE(0x0028, 0x0108, SmallestPixelValueInSeries, vrOfPixelValue, SS);
DICOM_ATTRIBUTE(0x0028, 0x0109, LargestPixelValueInSeries, vrOfPixelValue, SS);
DICOM_ATTRIBUTE(0x0028, 0x0120, PixelPaddingValue, vrOfPixelValue, SS);

// Grey scale and colour
DICOM_ATTRIBUTE(0x0028, 0x1040, PixelIntensityRelationship, "CS", CS);
// Pairs by position with WindowWidth, and several pairs are alternative views. A centre of 40 with
// a width of 400 shows values up to -160 as the darkest and above 239 as the brightest.
DICOM_ATTRIBUTE(0x0028, 0x1050, WindowCenter, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0028, 0x1051, WindowWidth, "DS", MultiValue<DS>);
DICOM_ATTRIBUTE(0x0028, 0x1052, RescaleIntercept, "DS", DS);
// The output is the stored value times the slope plus the intercept: with 1 and -1024, a stored
// 1064 becomes 40.
DICOM_ATTRIBUTE(0x0028, 0x1053, RescaleSlope, "DS", DS);
DICOM_ATTRIBUTE(0x0028, 0x1054, Rescaletype, "LO", LO);
DICOM_ATTRIBUTE(0x0028, 0x1055, WindowCenterWidthExplanation, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0028, 0x1090, RecommendedViewingMode, "CS", CS);
// The number of entries, the first pixel value mapped and the bits per entry. A 0 in first place
// stands for 65536 entries, a number that 16 bits cannot hold.
DICOM_ATTRIBUTE(0x0028, 0x1101, RedPaletteColorLookupTableDescriptor, vrOfPixelValue, MultiValue<US, 3>);
DICOM_ATTRIBUTE(0x0028, 0x1102, GreenPaletteColorLookupTableDescriptor, vrOfPixelValue, MultiValue<US, 3>);
DICOM_ATTRIBUTE(0x0028, 0x1103, BluePaletteColorLookupTableDescriptor, vrOfPixelValue, MultiValue<US, 3>);
DICOM_ATTRIBUTE(0x0028, 0x1201, RedPaletteColorLookupTableData, "OW", OW);
DICOM_ATTRIBUTE(0x0028, 0x1202, GreenPaletteColorLookupTableData, "OW", OW);
DICOM_ATTRIBUTE(0x0028, 0x1203, BluePaletteColorLookupTableData, "OW", OW);
// Stays 01 once pixels have been through lossy compression, even if they are plain again, so the
// transfer syntax cannot replace it.
DICOM_ATTRIBUTE(0x0028, 0x2110, LossyImageCompression, "CS", CS);
// Laid out like the palette descriptors. An item that cannot hold pixels takes its sign from the
// image around it, because encodeDataSet() keeps writer.image for such items.
DICOM_ATTRIBUTE(0x0028, 0x3002, LUTDescriptor, vrOfPixelValue, MultiValue<US, 3>);
DICOM_ATTRIBUTE(0x0028, 0x3003, LUTExplanation, "LO", LO);
DICOM_ATTRIBUTE(0x0028, 0x3004, ModalityLUTType, "LO", LO);
// Entries are held as signed words, so an unsigned entry of 40000 appears as -25536.
DICOM_ATTRIBUTE(0x0028, 0x3006, LUTData, vrOfLookupTable, MultiValue<SS>);

// Frame pointers and masks
DICOM_ATTRIBUTE(0x0028, 0x6010, RepresentativeFrameNumber, "US", US);
DICOM_ATTRIBUTE(0x0028, 0x6020, FrameNumbersOfInterestFOI, "US", MultiValue<US>);
DICOM_ATTRIBUTE(0x0028, 0x6022, FramesOfInterestDescription, "LO", MultiValue<LO>);
DICOM_ATTRIBUTE(0x0028, 0x6040, RWavePointer, "US", MultiValue<US>);
DICOM_ATTRIBUTE(0x0028, 0x6101, MaskOperation, "CS", CS);
// Pairs of first and last frame, both included: 1\10\21\30 covers 20 frames.
DICOM_ATTRIBUTE(0x0028, 0x6102, ApplicableFrameRange, "US", MultiValue<US>);
DICOM_ATTRIBUTE(0x0028, 0x6110, MaskFrameNumbers, "US", MultiValue<US>);
DICOM_ATTRIBUTE(0x0028, 0x6112, ContrastFrameAveraging, "US", US);
DICOM_ATTRIBUTE(0x0028, 0x6114, MaskSubPixelShift, "FL", MultiValue<FL, 2>);
// Signed whatever the pixels are, so its VR is fixed, unlike that of the pixel values above.
DICOM_ATTRIBUTE(0x0028, 0x6120, TIDOffset, "SS", SS);
DICOM_ATTRIBUTE(0x0028, 0x6190, MaskOperationExplanation, "ST", ST);

// Device
DICOM_ATTRIBUTE(0x0050, 0x0004, CalibrationObject, "CS", CS);
DICOM_ATTRIBUTE(0x0050, 0x0014, DeviceLength, "DS", DS);
DICOM_ATTRIBUTE(0x0050, 0x0016, DeviceDiameter, "DS", DS);
// DeviceDiameter is no length without it: 6 in French, a third of a millimetre each, is 2 mm.
DICOM_ATTRIBUTE(0x0050, 0x0017, DeviceDiameterUnits, "CS", CS);
DICOM_ATTRIBUTE(0x0050, 0x0018, DeviceVolume, "DS", DS);
DICOM_ATTRIBUTE(0x0050, 0x0019, InterMakerDistance, "DS", DS);
DICOM_ATTRIBUTE(0x0050, 0x0020, DeviceDescription, "LO", LO);

// Film session
DICOM_ATTRIBUTE(0x2000, 0x0010, NumberOfCopies, "IS", IS);
DICOM_ATTRIBUTE(0x2000, 0x0020, PrintPriority, "CS", CS);
DICOM_ATTRIBUTE(0x2000, 0x0030, MediumType, "CS", CS);
DICOM_ATTRIBUTE(0x2000, 0x0040, FilmDestination, "CS", CS);
DICOM_ATTRIBUTE(0x2000, 0x0050, FilmSessionLabel, "LO", LO);
DICOM_ATTRIBUTE(0x2000, 0x0060, MemoryAllocation, "IS", IS);

// Film box
DICOM_ATTRIBUTE(0x2010, 0x0010, ImageDisplayFormat, "ST", ST);
DICOM_ATTRIBUTE(0x2010, 0x0030, AnnotationDisplayFormatID, "CS", CS);
DICOM_ATTRIBUTE(0x2010, 0x0040, FilmOrientation, "CS", CS);
DICOM_ATTRIBUTE(0x2010, 0x0050, FilmSizeID, "CS", CS);
DICOM_ATTRIBUTE(0x2010, 0x0060, MagnificationType, "CS", CS);
DICOM_ATTRIBUTE(0x2010, 0x0080, SmoothingType, "CS", CS);
// BLACK, WHITE or a density in digits, so it takes a text, whereas the two limits below are
// numbers.
DICOM_ATTRIBUTE(0x2010, 0x0100, BorderDensity, "CS", CS);
DICOM_ATTRIBUTE(0x2010, 0x0110, EmptyImageDensity, "CS", CS);
// In hundredths of optical density, like MaxDensity: 20 is 0.20 and 320 is 3.20.
DICOM_ATTRIBUTE(0x2010, 0x0120, MinDensity, "US", US);
DICOM_ATTRIBUTE(0x2010, 0x0130, MaxDensity, "US", US);
DICOM_ATTRIBUTE(0x2010, 0x0140, Trim, "CS", CS);
// In an ST a backslash is part of the text and parts no values.
DICOM_ATTRIBUTE(0x2010, 0x0150, ConfigurationInformation, "ST", ST);

// Image box
DICOM_ATTRIBUTE(0x2020, 0x0010, ImagePosition, "US", US);
// Relative to PhotometricInterpretation: REVERSE swaps the dark and light that it calls for.
DICOM_ATTRIBUTE(0x2020, 0x0020, Polarity, "CS", CS);
// The width of the printed image in millimetres; the height follows from the shape of the image.
DICOM_ATTRIBUTE(0x2020, 0x0030, RequestedImageSize, "DS", DS);

// Pixel data
DICOM_ATTRIBUTE(0x7FE0, 0x0010, PixelData, "OW", OW);

} // namespace dicom::attr
