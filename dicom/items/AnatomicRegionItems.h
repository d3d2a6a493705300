#pragma once

#include "dicom/items/AbstractCodeTriplet.h"
#include "dicom/items/AbstractReferencedSOP.h"

namespace dicom {

class Seq_0053 : public Record<Seq_0053, AbstractCodeTriplet> {};
class Seq_0055 : public Record<Seq_0055, AbstractCodeTriplet> {};
class Seq_0056 : public Record<Seq_0056, AbstractReferencedSOP> {};

namespace attr {
DICOM_ATTRIBUTE(0x0008, 0x2220, AnatomicRegionModifierSequence, "SQ", std::list<Seq_0053>);
DICOM_ATTRIBUTE(0x0008, 0x2230, PrimaryAnatomicStructureModifierSequence, "SQ", std::list<Seq_0055>);
} // namespace attr

namespace attr::structure {
using namespace attr;
DICOM_ATTRIBUTE(0x0008, 0x1140, ReferencedImageSequence, "SQ", std::list<Seq_0056>);
} // namespace attr::structure

/// A structure within an anatomic region. Its references and its derivation are apart from the image's.
class Seq_0054 : public Record<Seq_0054, AbstractCodeTriplet> {
public:
    DICOM_ATTRIBUTES_FROM(attr::structure,
                          (ReferencedImageSequence, type3),
                          (DerivationDescription, type3),
                          (PrimaryAnatomicStructureModifierSequence, type3),
                          (AcquisitionDeviceProcessingDescription, type3),
                          (RWavePointer, type3),
                          (CalibrationObject, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0008, 0x2228, PrimaryAnatomicStructureSequence, "SQ", std::list<Seq_0054>);
} // namespace attr

/// An anatomic region.
class Seq_0052 : public Record<Seq_0052, AbstractCodeTriplet> {
public:
    DICOM_ATTRIBUTES((AnatomicRegionModifierSequence, type3), (PrimaryAnatomicStructureSequence, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0008, 0x2218, AnatomicRegionSequence, "SQ", std::list<Seq_0052>);
} // namespace attr

} // namespace dicom
