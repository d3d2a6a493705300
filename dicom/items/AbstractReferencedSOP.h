#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"
#include "dicom/object/SOPInstanceRef.h"

namespace dicom {

/// The two UIDs by which an item refers to a SOP instance.
class AbstractReferencedSOP : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ReferencedSOPClassUID, type3), (ReferencedSOPInstanceUID, type3))

    SOPInstanceRef getReferencedSOPClassAndInstanceUID() const {
        return {getReferencedSOPClassUID(), getReferencedSOPInstanceUID()};
    }

    void setReferencedSOPClassAndInstanceUID(const SOPInstanceRef& uids) {
        setReferencedSOPClassUID(uids.sopClassUID);
        setReferencedSOPInstanceUID(uids.sopInstanceUID);
    }
};

} // namespace dicom
