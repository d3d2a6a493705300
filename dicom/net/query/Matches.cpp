#include "dicom/net/query/Matches.h"

#include "dicom/core/Log.h"
#include "dicom/net/query/DataSource.h"

namespace dicom {
namespace {

// A text that may hold characters beyond ASCII is read in the coding given with it; a number, a date, a
// code or a UID is the same in every coding.
template <class Value, class... Coding>
Value checked(const std::string& text, Coding... coding) {
    try {
        return Value(text, coding...);
    } catch (const DVREncodingException& failure) {
        logException(failure);
        return Value("");
    }
}

} // namespace

void setKeys(AbstractPatientRootQRMod& match, const PatientRow& patient, CharacterCoding coding) {
    match.setPatientID(checked<LO>(patient.patientID, coding));
    // An earlier version may have entered a name that this one would refuse, such as one with a backslash.
    // Until the indexer enters it again it is answered as that version entered it.
    const NameColumns name{patient.surname, patient.givenName, patient.laterNameGroups};
    match.setPatientsName(PN::asHeld(name.returnedName(), coding));
}

void setKeys(AbstractPatientRootQRMod& match, const StudyRow& study, CharacterCoding coding) {
    log("found study_instance_uid: " + study.studyInstanceUID);
    match.setStudyInstanceUID({checked<UI>(study.studyInstanceUID)});
    match.setStudyDate(checked<rangeDA>(dateFromColumn(study.date)));
    match.setStudyTime(checked<rangeTM>(timeFromColumn(study.time)));
    match.setAccessionNumber(checked<SH>(study.accessionNumber, coding));
    match.setStudyID(checked<SH>(study.studyID, coding));
}

void setKeys(AbstractPatientRootQRMod& match, const SeriesRow& series, CharacterCoding) {
    log("found series_instance_uid: " + series.seriesInstanceUID);
    match.setSeriesInstanceUID({checked<UI>(series.seriesInstanceUID)});
    match.setModality(checked<CS>(series.modality).text);
    match.setSeriesNumber(checked<IS>(series.seriesNumber).text);
}

void setKeys(AbstractPatientRootQRMod& match, const ImageRow& image, CharacterCoding) {
    match.setSOPInstanceUID({checked<UI>(image.sopInstanceUID)});
    match.setImageNumber(checked<IS>(image.imageNumber).text);
}

} // namespace dicom
