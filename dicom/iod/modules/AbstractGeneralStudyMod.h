#pragma once

#include "dicom/items/ReferencedSOPItems.h"

namespace dicom {

/// What identifies the study, and who asked for it.
class AbstractGeneralStudyMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((StudyDate, type2),
                     (StudyTime, type2),
                     (AccessionNumber, type2),
                     (ReferringPhysiciansName, type2),
                     (StudyDescription, type3),
                     (PhysiciansOfRecord, type3),
                     (NameOfPhysiciansReadingStudy, type3),
                     (ReferencedStudySequence, type3),
                     (StudyInstanceUID, type1),
                     (StudyID, type2))
};

} // namespace dicom
