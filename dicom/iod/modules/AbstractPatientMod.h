#pragma once

#include "dicom/items/ReferencedSOPItems.h"

namespace dicom {

/// Who the patient is. Its probe is ReferencedPatientSequence, which few data sets have, so most are
/// read even without a name or an ID.
class AbstractPatientMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ReferencedPatientSequence, type3),
                     (PatientsName, type2),
                     (PatientID, type2),
                     (PatientsBirthDate, type2),
                     (PatientsBirthTime, type3),
                     (PatientsSex, type2),
                     (OtherPatientIDs, type3),
                     (OtherPatientNames, type3),
                     (EthnicGroup, type3),
                     (PatientComments, type3))
};

} // namespace dicom
