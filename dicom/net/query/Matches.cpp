#include "dicom/net/query/Matches.h"

#include "dicom/core/Log.h"
#include "dicom/net/query/DataSource.h"

namespace dicom {
namespace {

// A text that may hold characters beyond ASCII is read in the coding given with it; a number, a date, a
// code or a UID is the same in every coding.
template <class Value, class... Coding>
Value checked(const Attribute<Value>& attribute, const std::string& text, Coding... coding) {
    try {
        return Value(text, coding...);
    } catch (const DVREncodingException& failure) {
        logException(blamed(failure, attribute.tag, attribute.name));
        return Value("");
    }
}

/// Gives the match the set that the row's column names, and returns the coding in which its texts are read.
CharacterCoding carryCharacterSet(AbstractPatientRootQRMod& match, const std::string& column) {
    MultiValue<CS> characterSet;
    characterSet.values = CharacterSetColumn::terms(column);
    if (!characterSet.values.empty())
        match.setSpecificCharacterSet(characterSet);
    return codingOf(characterSet.values);
}

} // namespace

void setKeys(AbstractPatientRootQRMod& match, const PatientRow& patient) {
    const CharacterCoding coding = carryCharacterSet(match, patient.characterSet);
    match.setPatientID(checked(attr::PatientID, patient.patientID, coding));
    // An earlier version may have entered a name that this one would refuse, such as one with a backslash.
    // Until the indexer enters it again it is answered as that version entered it.
    const NameColumns name{patient.surname, patient.givenName, patient.laterNameGroups};
    match.setPatientsName(PN::asHeld(name.returnedName(), coding));
}

void setKeys(AbstractPatientRootQRMod& match, const StudyRow& study) {
    log("found study_instance_uid: " + study.studyInstanceUID);
    const CharacterCoding coding = carryCharacterSet(match, study.characterSet);
    match.setStudyInstanceUID({checked(attr::StudyInstanceUID, study.studyInstanceUID)});
    match.setStudyDate(checked(attr::query::StudyDate, dateFromColumn(study.date)));
    match.setStudyTime(checked(attr::query::StudyTime, timeFromColumn(study.time)));
    match.setAccessionNumber(checked(attr::AccessionNumber, study.accessionNumber, coding));
    match.setStudyID(checked(attr::StudyID, study.studyID, coding));
}

void setKeys(AbstractPatientRootQRMod& match, const SeriesRow& series) {
    log("found series_instance_uid: " + series.seriesInstanceUID);
    match.setSeriesInstanceUID({checked(attr::SeriesInstanceUID, series.seriesInstanceUID)});
    match.setModality(checked(attr::Modality, series.modality).text);
    match.setSeriesNumber(checked(attr::SeriesNumber, series.seriesNumber).text);
}

void setKeys(AbstractPatientRootQRMod& match, const ImageRow& image) {
    match.setSOPInstanceUID({checked(attr::SOPInstanceUID, image.sopInstanceUID)});
    match.setImageNumber(checked(attr::ImageNumber, image.imageNumber).text);
}

} // namespace dicom
