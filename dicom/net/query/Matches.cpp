#include "dicom/net/query/Matches.h"

#include "dicom/core/Log.h"
#include "dicom/net/query/DataSource.h"

namespace dicom {
namespace {

// A text that may hold characters beyond ASCII is read in the coding given with it; a number, a date, a
// code or a UID is the same in every coding.
template <class Value, class... Coding>
Value checked(const ReportFailure& report,
              const Attribute<Value>& attribute,
              const std::string& text,
              Coding... coding) {
    try {
        return Value(text, coding...);
    } catch (const DVREncodingException& failure) {
        report(blamed(failure, attribute.tag, attribute.name));
        return Value("");
    }
}

/// How the texts of a patient's or a study's row are read: in the set that its column names, which the match
/// carries. Where the VR refuses the column's terms, the match carries none, and a text goes out only if it
/// reads the same in every set.
class RowTexts {
public:
    RowTexts(AbstractPatientRootQRMod& match, const std::string& column, const ReportFailure& report) {
        MultiValue<CS> characterSet;
        try {
            characterSet.values = CharacterSetColumn::terms(column);
        } catch (const DVREncodingException& failure) {
            report(blamed(failure, attr::SpecificCharacterSet.tag, attr::SpecificCharacterSet.name));
            setIsKnown_ = false;
            return;
        }
        if (!characterSet.values.empty())
            match.setSpecificCharacterSet(characterSet);
        coding_ = codingOf(characterSet.values);
    }

    CharacterCoding coding() const { return coding_; }

    /// The text, or none where it might be misread.
    std::string readable(const std::string& text) const {
        return setIsKnown_ || holdsOnlyDefaultRepertoire(text) ? text : "";
    }

private:
    CharacterCoding coding_ = CharacterCoding::SingleByte;
    bool setIsKnown_ = true;
};

} // namespace

void setKeys(AbstractPatientRootQRMod& match, const PatientRow& patient, const ReportFailure& report) {
    const RowTexts texts(match, patient.characterSet, report);
    match.setPatientID(checked(report, attr::PatientID, texts.readable(patient.patientID), texts.coding()));
    // An earlier version may have entered a name that this one would refuse, such as one with a backslash.
    // Until the indexer enters it again it is answered as that version entered it.
    const NameColumns name{patient.surname, patient.givenName, patient.laterNameGroups};
    match.setPatientsName(PN::asHeld(texts.readable(name.returnedName()), texts.coding()));
}

void setKeys(AbstractPatientRootQRMod& match, const StudyRow& study, const ReportFailure& report) {
    log("found study_instance_uid: " + study.studyInstanceUID);
    const RowTexts texts(match, study.characterSet, report);
    match.setStudyInstanceUID({checked(report, attr::StudyInstanceUID, study.studyInstanceUID)});
    match.setStudyDate(checked(report, attr::query::StudyDate, dateFromColumn(study.date)));
    match.setStudyTime(checked(report, attr::query::StudyTime, timeFromColumn(study.time)));
    match.setAccessionNumber(
        checked(report, attr::AccessionNumber, texts.readable(study.accessionNumber), texts.coding()));
    match.setStudyID(checked(report, attr::StudyID, texts.readable(study.studyID), texts.coding()));
}

void setKeys(AbstractPatientRootQRMod& match, const SeriesRow& series, const ReportFailure& report) {
    log("found series_instance_uid: " + series.seriesInstanceUID);
    match.setSeriesInstanceUID({checked(report, attr::SeriesInstanceUID, series.seriesInstanceUID)});
    match.setModality(checked(report, attr::Modality, series.modality).text);
    match.setSeriesNumber(checked(report, attr::SeriesNumber, series.seriesNumber).text);
}

void setKeys(AbstractPatientRootQRMod& match, const ImageRow& image, const ReportFailure& report) {
    match.setSOPInstanceUID({checked(report, attr::SOPInstanceUID, image.sopInstanceUID)});
    match.setImageNumber(checked(report, attr::ImageNumber, image.imageNumber).text);
}

} // namespace dicom
