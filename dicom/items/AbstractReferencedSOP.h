#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The two UIDs by which an item refers to a SOP instance.
class AbstractReferencedSOP : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ReferencedSOPClassUID, type3), (ReferencedSOPInstanceUID, type3))
};

} // namespace dicom
