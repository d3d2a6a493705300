#include "dicom/net/query/Matches.h"

#include "dicom/core/Log.h"
#include "dicom/net/query/DataSource.h"

namespace dicom {
namespace {

template <class Value>
Value checked(const std::string& text) {
    try {
        return Value(text);
    } catch (const DVREncodingException& failure) {
        logException(failure);
        return Value("");
    }
}

} // namespace

void setKeys(AbstractPatientRootQRMod& match, const PatientRow& patient) {
    match.setPatientID(checked<LO>(patient.patientID));
    // An earlier version may have entered a name that this one would refuse, such as one with a backslash.
    // Until the indexer enters it again it is answered as that version entered it.
    const NameColumns name{patient.surname, patient.givenName, patient.laterNameGroups};
    match.setPatientsName(PN::asHeld(name.returnedName(), patient.nameCoding));
}

void setKeys(AbstractPatientRootQRMod& match, const StudyRow& study) {
    log("found study_instance_uid: " + study.studyInstanceUID);
    match.setStudyInstanceUID({checked<UI>(study.studyInstanceUID)});
    match.setStudyDate(checked<rangeDA>(dateFromColumn(study.date)));
    match.setStudyTime(checked<rangeTM>(timeFromColumn(study.time)));
    match.setAccessionNumber(checked<SH>(study.accessionNumber));
    match.setStudyID(checked<SH>(study.studyID));
}

void setKeys(AbstractPatientRootQRMod& match, const SeriesRow& series) {
    log("found series_instance_uid: " + series.seriesInstanceUID);
    match.setSeriesInstanceUID({checked<UI>(series.seriesInstanceUID)});
    match.setModality(checked<CS>(series.modality).text);
    match.setSeriesNumber(checked<IS>(series.seriesNumber).text);
}

void setKeys(AbstractPatientRootQRMod& match, const ImageRow& image) {
    match.setSOPInstanceUID({checked<UI>(image.sopInstanceUID)});
    match.setImageNumber(checked<IS>(image.imageNumber).text);
}

} // namespace dicom
