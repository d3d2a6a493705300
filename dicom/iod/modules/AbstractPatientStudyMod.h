#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The patient's condition at the time of the study.
class AbstractPatientStudyMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((AdmittingDiagnosesDescription, type3),
                     (PatientsAge, type3),
                     (PatientsSize, type3),
                     (PatientsWeight, type3),
                     (Occupation, type3),
                     (AdditionalPatientHistory, type3))
};

} // namespace dicom
