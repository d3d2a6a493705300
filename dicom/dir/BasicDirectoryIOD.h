/*
 * Puts together the data set of a DICOMDIR from the common SOP attributes, the names of the file
 * set and the linked directory records. The reader decodes into it as a whole, then starts its
 * walk at the first root offset, or at the front of the record sequence if that offset is 0.
 */
#pragma once

#include "dicom/dir/DirectoryRecord.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

class AbstractFileSetIdentificationMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((FileSetID, type2),
                     (FileSetDescriptorFileID, type3),
                     (SpecificCharacterSetOfFileSetDescriptorFile, type3))
};

class AbstractDirectoryInformationMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity, type1),
                     (OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity, type1),
                     (FileSetConsistencyFlag, type1),
                     (DirectoryRecordSequence, type2))
};

/// The content of a DICOMDIR. Encoding writes the offsets as they stand, and does not work them out anew.
class BasicDirectoryIOD : public IOD<BasicDirectoryIOD,
                                     AbstractSOPCommonMod,
                                     AbstractFileSetIdentificationMod,
                                     AbstractDirectoryInformationMod> {
public:
    // The reader compares the front entry with the media storage class in the meta group, and
    // refuses a file of another class.
    static constexpr std::array sopClassUIDs{"1.2.840.10008.1.3.10"};
};

} // namespace dicom
