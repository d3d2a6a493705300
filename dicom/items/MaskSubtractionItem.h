#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// One mask operation on the frames of a multi-frame image.
class Seq_0025 : public Record<Seq_0025> {
public:
    DICOM_ATTRIBUTES((MaskOperation, type1),
                     (ApplicableFrameRange, type3),
                     (MaskFrameNumbers, type3),
                     (ContrastFrameAveraging, type3),
                     (MaskSubPixelShift, type3),
                     (TIDOffset, type3),
                     (MaskOperationExplanation, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0028, 0x6100, MaskSubtractionSequence, "SQ", std::list<Seq_0025>);
} // namespace attr

} // namespace dicom
