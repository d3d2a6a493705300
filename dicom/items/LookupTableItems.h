#pragma once

// These items carry tables; they neither apply them nor compare the data with its descriptor. LUTData
// is held as signed words, so an entry from 0x8000 up has to be cast to its unsigned value.

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"
#include "dicom/items/ModalityValues.h"

namespace dicom {

/// A table from stored pixel values to the modality's units.
class Seq_005D : public Record<Seq_005D> {
public:
    DICOM_ATTRIBUTES((LUTDescriptor, type3),
                     (LUTExplanation, type3),
                     (ModalityLUTType, type3),
                     (LUTData, type3))
};

/// The first value that a VOI table maps is in the modality's units, not a stored one.
namespace voiAttr {
using namespace attr;
DICOM_ATTRIBUTE(0x0028, 0x3002, LUTDescriptor, USorSS{hasSignedModalityValues}, MultiValue<US, 3>);
} // namespace voiAttr

/// A table from the modality's units to shades of grey.
class Seq_005E : public Record<Seq_005E> {
public:
    DICOM_ATTRIBUTES_FROM(voiAttr, (LUTDescriptor, type3), (LUTExplanation, type3), (LUTData, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0028, 0x3000, ModalityLUTSequence, "SQ", std::list<Seq_005D>);
DICOM_ATTRIBUTE(0x0028, 0x3010, VOILUTSequence, "SQ", std::list<Seq_005E>);
} // namespace attr

} // namespace dicom
