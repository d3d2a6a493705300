#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"
#include "dicom/object/SOPInstanceRef.h"

namespace dicom {

/// The two UIDs are not required of a data set: the file's meta group or the command names them too.
class AbstractSOPCommonMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((SpecificCharacterSet, type3),
                     (InstanceCreationDate, type3),
                     (InstanceCreationTime, type3),
                     (InstanceCreatorUID, type3),
                     (SOPClassUID, type3),
                     (SOPInstanceUID, type3))

    SOPInstanceRef getSOPClassAndInstanceUID() const { return {getSOPClassUID(), getSOPInstanceUID()}; }
    bool hasSOPClassAndInstanceUID() const { return hasSOPClassUID() && hasSOPInstanceUID(); }

    void setSOPClassAndInstanceUID(const SOPInstanceRef& uids) {
        setSOPClassUID(uids.sopClassUID);
        setSOPInstanceUID(uids.sopInstanceUID);
    }
};

} // namespace dicom
