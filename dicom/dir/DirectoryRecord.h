#pragma once

#include "dicom/core/Text.h"
#include "dicom/iod/modules/AbstractImagePixelMod.h"

namespace dicom {

/// The icon of a directory record.
class Seq_006F : public Record<Seq_006F, AbstractImagePixelMod> {};

namespace attr {
DICOM_ATTRIBUTE(0x0088, 0x0200, IconImageSequence, "SQ", std::list<Seq_006F>);
}

/// A directory record of any type; the keys of the other types stay absent. Its offsets count bytes from
/// the start of the file, and 0 stands for no record.
class Seq_006E : public Record<Seq_006E> {
public:
    DICOM_ATTRIBUTES((OffsetOfTheNextDirectoryRecord, type1),
                     (RecordInUseFlag, type3),
                     (OffsetOfTheReferencedLowerLevelDirectoryEntity, type3),
                     (DirectoryRecordType, type3),
                     (PrivateRecordUID, type3),
                     (ReferencedFileID, type3),
                     (MRDRDirectoryRecordOffset, type3),
                     (ReferencedSOPClassUIDInFile, type3),
                     (ReferencedSOPInstanceUIDInFile, type3),
                     (ReferencedTransferSyntaxUIDInFile, type3),
                     (SpecificCharacterSet, type3),
                     (StudyDate, type3),
                     (StudyTime, type3),
                     (AccessionNumber, type3),
                     (Modality, type3),
                     (StudyDescription, type3),
                     (PatientsName, type3),
                     (PatientID, type3),
                     (StudyInstanceUID, type3),
                     (SeriesInstanceUID, type3),
                     (StudyID, type3),
                     (SeriesNumber, type3),
                     (ImageNumber, type3),
                     (IconImageSequence, type3))

    /// The RecordInUseFlag of a record that has not been struck out.
    static constexpr std::uint16_t inUse = 0xFFFF;

    /// Names the record, which starts at `offset`, in a failure within it: by the file that it refers to, or
    /// where it names none by its type and offset. It is one of hundreds on a disc.
    void name(DException& failure, std::uint64_t offset) const {
        if (hasReferencedFileID()) {
            std::vector<std::string> components;
            for (const CS& component : getReferencedFileID().values)
                components.push_back(component.text);
            failure.blameItem("the record of " + join(components, "\\"));
        } else {
            const std::string type = hasDirectoryRecordType() ? getDirectoryRecordType().text + " " : "";
            failure.blameItem("the " + type + "record at offset " + std::to_string(offset));
        }
    }
};

namespace attr {
DICOM_ATTRIBUTE(0x0004, 0x1220, DirectoryRecordSequence, "SQ", std::list<Seq_006E>);
}

} // namespace dicom
