/*
 * Declares attributes with tag, VR and C++ type, and combines them in three ways. Values is a
 * plain record in which each one may be missing, RequiredValues demands some of them through one
 * module apiece, and ImageIOD joins modules of mixed requirements with the common SOP module.
 * CompositeSOPClass then makes a complete class, Image, from that last one.
 */
#pragma once

// A small image class with one attribute of every kind, for testing the layers below the real ones.

#include "dicom/coding/Dictionary.h"
#include "dicom/core/RangeValues.h"
#include "dicom/object/IOD.h"
#include "dicom/object/SOPClass.h"

namespace test::sample {

using dicom::type1, dicom::type2, dicom::type3;

namespace attr {
using dicom::attr::PixelData, dicom::attr::PixelRepresentation, dicom::attr::SpecificCharacterSet;
DICOM_ATTRIBUTE(0x0008, 0x0020, StudyDate, "DA", dicom::DA);
DICOM_ATTRIBUTE(0x0008, 0x0050, AccessionNumber, "SH", dicom::SH);
DICOM_ATTRIBUTE(0x0008, 0x1070, OperatorsName, "PN", dicom::MultiValue<dicom::PN>);
DICOM_ATTRIBUTE(0x0008, 0x1150, ReferencedSOPClassUID, "UI", dicom::UI);
DICOM_ATTRIBUTE(0x0008, 0x1155, ReferencedSOPInstanceUID, "UI", dicom::UI);
DICOM_ATTRIBUTE(0x0010, 0x0010, PatientsName, "PN", dicom::PN);
DICOM_ATTRIBUTE(0x0018, 0x0050, SliceThickness, "DS", dicom::DS);
DICOM_ATTRIBUTE(0x0018, 0x1065, FrameTimeVector, "DS", dicom::MultiValue<dicom::DS>);
DICOM_ATTRIBUTE(0x0018, 0x1200, DateOfLastCalibration, "DA", dicom::MultiValue<dicom::DA>);
// DICOM allows one to three shutter shapes, hence the two bounds. Pixel Spacing below has exactly
// two values and gives a single number, while lists of open length give none.
DICOM_ATTRIBUTE(0x0018, 0x1600, ShutterShape, "CS", dicom::MultiValue<dicom::CS, 1, 3>);
DICOM_ATTRIBUTE(0x0020, 0x000D, StudyInstanceUID, "UI", dicom::UI);
DICOM_ATTRIBUTE(0x0028, 0x0010, Rows, "US", dicom::US);
DICOM_ATTRIBUTE(0x0028, 0x0030, PixelSpacing, "DS", dicom::MultiValue<dicom::DS, 2>);
// In DICOM this value is US or SS depending on Pixel Representation, so vrOfPixelValue stands
// where the others have a fixed VR. The C++ type is SS in either case.
DICOM_ATTRIBUTE(0x0028, 0x0107, LargestImagePixelValue, dicom::vrOfPixelValue, dicom::SS);
DICOM_ATTRIBUTE(0x0028, 0x3002, LUTDescriptor, "US", dicom::MultiValue<dicom::US, 3>);
DICOM_ATTRIBUTE(0x0028, 0x3006, LUTData, dicom::vrOfLookupTable, dicom::MultiValue<dicom::SS>);
DICOM_ATTRIBUTE(0x0028, 0x6114, MaskSubPixelShift, "FL", dicom::MultiValue<dicom::FL, 2>);
} // namespace attr

// Has to be complete before the sequences below can name a list of it as their type, which is why
// the attributes are declared in two blocks.
struct Reference : dicom::Record<Reference> {
    DICOM_ATTRIBUTES((ReferencedSOPClassUID, type3), (ReferencedSOPInstanceUID, type3))
};

namespace attr {
// This sequence and the next share an item type and differ only in tag and name.
DICOM_ATTRIBUTE(0x0008, 0x1110, ReferencedStudySequence, "SQ", std::list<Reference>);
DICOM_ATTRIBUTE(0x0008, 0x1120, ReferencedPatientSequence, "SQ", std::list<Reference>);
} // namespace attr

/// Every attribute optional.
struct Values : dicom::Record<Values> {
    // The attributes are in ascending order of tag, the order DICOM prescribes within a data set.
    // Pixel Representation (0028,0103) thus comes before Largest Image Pixel Value (0028,0107),
    // whose VR depends on it.
    DICOM_ATTRIBUTES((SpecificCharacterSet, type3),
                     (StudyDate, type3),
                     (AccessionNumber, type3),
                     (OperatorsName, type3),
                     (ReferencedStudySequence, type3),
                     (ReferencedPatientSequence, type3),
                     (PatientsName, type3),
                     (FrameTimeVector, type3),
                     (DateOfLastCalibration, type3),
                     (ShutterShape, type3),
                     (StudyInstanceUID, type3),
                     (Rows, type3),
                     (PixelSpacing, type3),
                     (PixelRepresentation, type3),
                     (LargestImagePixelValue, type3),
                     (LUTDescriptor, type3),
                     (LUTData, type3),
                     (MaskSubPixelShift, type3),
                     (PixelData, type3))
};

/// A module of one attribute, which it requires.
template <const auto& Attribute>
struct Requiring : dicom::AbstractModule {
    // The attribute is a template argument taken by reference, so its address is a compile-time
    // constant that this list can hold.
    static constexpr dicom::ListedAttribute attributeList[] = {{&Attribute, type1}};
};

/// Texts of Values, each required in a module of its own, so that an absent one is not missed.
struct RequiredValues : dicom::IOD<RequiredValues,
                                   Requiring<attr::AccessionNumber>,
                                   Requiring<attr::PatientsName>,
                                   Requiring<attr::FrameTimeVector>,
                                   Requiring<attr::ShutterShape>,
                                   Requiring<attr::StudyInstanceUID>,
                                   Requiring<attr::PixelSpacing>> {};

struct Study : dicom::AbstractModule {
    // In DICOM, type 1 must be present with a value, type 2 must be present but may be empty, and
    // type 3 may be left out.
    DICOM_ATTRIBUTES((StudyDate, type2), (AccessionNumber, type2), (StudyInstanceUID, type1))
};

struct Plane : dicom::AbstractModule {
    DICOM_ATTRIBUTES((SliceThickness, type2), (PixelSpacing, type1))
};

struct Picture : dicom::AbstractModule {
    DICOM_ATTRIBUTES((PatientsName, type3), (PixelData, type3))
};

// The order of modules is not the order of tags: Plane has Slice Thickness (0018,0050), while
// Picture after it has Patient's Name (0010,0010). The attributes of an image therefore have to be
// merged by tag to be written in DICOM's order.
struct ImageIOD : dicom::IOD<ImageIOD, Study, Plane, Picture, dicom::AbstractSOPCommonMod> {
    // An array of one, its size deduced. The UID is not below DICOM's own root 1.2.840.10008, so
    // it cannot coincide with a standard class.
    static constexpr std::array sopClassUIDs{"1.2.826.0.1.3680043.9.9999"};
};

using Image = dicom::CompositeSOPClass<ImageIOD>;

} // namespace test::sample
