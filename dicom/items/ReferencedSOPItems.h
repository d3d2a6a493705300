#pragma once

// The items by which an image refers to its patient, its study and other images.

#include "dicom/items/AbstractReferencedSOP.h"

namespace dicom {

class Seq_001C : public Record<Seq_001C, AbstractReferencedSOP> {};
class Seq_001D : public Record<Seq_001D, AbstractReferencedSOP> {};
class Seq_001E : public Record<Seq_001E, AbstractReferencedSOP> {};
class Seq_001F : public Record<Seq_001F, AbstractReferencedSOP> {};
class Seq_0020 : public Record<Seq_0020, AbstractReferencedSOP> {};

namespace attr {
DICOM_ATTRIBUTE(0x0008, 0x1110, ReferencedStudySequence, "SQ", std::list<Seq_001D>);
DICOM_ATTRIBUTE(0x0008, 0x1111, ReferencedStudyComponentSequence, "SQ", std::list<Seq_001E>);
DICOM_ATTRIBUTE(0x0008, 0x1120, ReferencedPatientSequence, "SQ", std::list<Seq_001C>);
DICOM_ATTRIBUTE(0x0008, 0x1140, ReferencedImageSequence, "SQ", std::list<Seq_001F>);
DICOM_ATTRIBUTE(0x0008, 0x2112, SourceImageSequence, "SQ", std::list<Seq_0020>);
} // namespace attr

} // namespace dicom
