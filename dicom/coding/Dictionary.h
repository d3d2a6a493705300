#pragma once

// The data dictionary, in tag order. A holder of several values states their multiplicity (see
// MultiValue.h). A sequence attribute is declared beside the class of its items.

#include "dicom/coding/AttributeDescriptor.h"
#include "dicom/core/ParsedValues.h"
#include "dicom/core/StringValues.h"

namespace dicom::attr {

// File meta information
DICOM_ATTRIBUTE(0x0002, 0x0000, GroupLength, "UL", UL);
DICOM_ATTRIBUTE(0x0002, 0x0001, FileMetaInformationVersion, "OB", OB);
DICOM_ATTRIBUTE(0x0002, 0x0002, MediaStorageSOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0003, MediaStorageSOPInstanceUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0010, TransferSyntaxUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0012, ImplementationClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0013, ImplementationVersionName, "SH", SH);
DICOM_ATTRIBUTE(0x0002, 0x0016, SourceApplicationEntityTitle, "AE", AE);
DICOM_ATTRIBUTE(0x0002, 0x0100, PrivateInformationCreatorUID, "UI", UI);
DICOM_ATTRIBUTE(0x0002, 0x0102, PrivateInformation, "OB", OB);

// Identification
DICOM_ATTRIBUTE(0x0008, 0x0005, SpecificCharacterSet, "CS", MultiValue<CS>);
DICOM_ATTRIBUTE(0x0008, 0x0012, InstanceCreationDate, "DA", DA);
DICOM_ATTRIBUTE(0x0008, 0x0013, InstanceCreationTime, "TM", TM);
DICOM_ATTRIBUTE(0x0008, 0x0014, InstanceCreatorUID, "UI", UI);
DICOM_ATTRIBUTE(0x0008, 0x0016, SOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0008, 0x0018, SOPInstanceUID, "UI", UI);

// Image presentation
DICOM_ATTRIBUTE(0x0028, 0x0103, PixelRepresentation, "US", US);

// Pixel data
DICOM_ATTRIBUTE(0x7FE0, 0x0010, PixelData, "OW", OW);

} // namespace dicom::attr
