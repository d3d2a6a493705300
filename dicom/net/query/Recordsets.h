#pragma once

// The four tables, as far as the services read them. Every column arrives as text, and a null as empty text.

#include <string>
#include <string_view>

namespace dicom {

struct PatientRow {
    std::string patientID;
    std::string givenName;
    std::string surname;
    /// The groups of the name after the first, as NameColumns holds them.
    std::string laterNameGroups;
    /// That of the name and the ID, as CharacterSetColumn holds it.
    std::string characterSet;
};

struct StudyRow {
    std::string accessionNumber;
    std::string studyID;
    std::string studyInstanceUID;
    std::string date;
    std::string time;
    /// That of the accession number and the study ID, as CharacterSetColumn holds it.
    std::string characterSet;
};

struct SeriesRow {
    std::string seriesInstanceUID;
    std::string modality;
    std::string seriesNumber;
};

struct ImageRow {
    std::string imageNumber;
    std::string sopInstanceUID;
    /// Of the patient that the image stands under. Only a retrieval reads it.
    std::string patientID;
};

/// A column or a term, and the field of a row that receives it.
template <class Row>
struct BoundColumn {
    std::string_view name;
    std::string Row::*field;
};

struct CPatientSet {
    static constexpr std::string_view table = "PATIENT";
    static constexpr std::string_view openFailure = "Can't open Patient Set";
    static constexpr BoundColumn<PatientRow> columns[] = {
        {"PPATIENTID", &PatientRow::patientID},
        {"PSURNAME", &PatientRow::surname},
        {"PNAME", &PatientRow::givenName},
        {"PNAMEGROUPS", &PatientRow::laterNameGroups},
        {"PCHARACTERSET", &PatientRow::characterSet},
    };
};

struct CStudySet {
    static constexpr std::string_view table = "STUDY";
    static constexpr std::string_view openFailure = "Can't open Study Set";
    static constexpr BoundColumn<StudyRow> columns[] = {
        {"TSTUDYINSTANCEUID", &StudyRow::studyInstanceUID},
        {"TSTUDYID", &StudyRow::studyID},
        {"TDATE", &StudyRow::date},
        {"TTIME", &StudyRow::time},
        {"TACCESSIONNUMBER", &StudyRow::accessionNumber},
        {"TCHARACTERSET", &StudyRow::characterSet},
    };
};

struct CSeriesSet {
    static constexpr std::string_view table = "SERIES";
    static constexpr std::string_view openFailure = "Can't open Series Set";
    static constexpr BoundColumn<SeriesRow> columns[] = {
        {"ESERIESINSTANCEUID", &SeriesRow::seriesInstanceUID},
        {"ENUMBER", &SeriesRow::seriesNumber},
        {"EMODALITY", &SeriesRow::modality},
    };
};

struct CImageSet {
    static constexpr std::string_view table = "IMAGE";
    static constexpr std::string_view openFailure = "Can't open Image Set";
    static constexpr BoundColumn<ImageRow> columns[] = {
        {"ISOPINSTANCEUID", &ImageRow::sopInstanceUID},
        {"INUMBER", &ImageRow::imageNumber},
    };
};

} // namespace dicom
