/*
 * Declares the attributes of the file meta group as a module, from which the record class at the
 * end is built, and lets callers handle the two media storage UIDs as one SOPInstanceRef.
 */
#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"
#include "dicom/object/SOPInstanceRef.h"

namespace dicom {

class AbstractDICOMFileMetaInformationMod : public AbstractModule {
public:
    // In a conforming file the six type1 attributes are present with a value, while the four type3
    // ones may be missing.
    DICOM_ATTRIBUTES((GroupLength, type1),
                     (FileMetaInformationVersion, type1),
                     (MediaStorageSOPClassUID, type1),
                     (MediaStorageSOPInstanceUID, type1),
                     (TransferSyntaxUID, type1),
                     (ImplementationClassUID, type1),
                     (ImplementationVersionName, type3),
                     (SourceApplicationEntityTitle, type3),
                     (PrivateInformationCreatorUID, type3),
                     (PrivateInformation, type3))

    SOPInstanceRef getMediaStorageSOPClassAndInstanceUID() const {
        return {getMediaStorageSOPClassUID(), getMediaStorageSOPInstanceUID()};
    }

    bool hasMediaStorageSOPClassAndInstanceUID() const { return hasMediaStorageSOPClassUID(); }

    // Splits one reference over two attributes, so that class and instance are replaced together.
    void setMediaStorageSOPClassAndInstanceUID(const SOPInstanceRef& uids) {
        setMediaStorageSOPClassUID(uids.sopClassUID);
        setMediaStorageSOPInstanceUID(uids.sopInstanceUID);
    }
};

/// Group 0002 of a Part 10 file.
class DICOMFileMetaInformationMod
    : public Record<DICOMFileMetaInformationMod, AbstractDICOMFileMetaInformationMod> {};

} // namespace dicom
