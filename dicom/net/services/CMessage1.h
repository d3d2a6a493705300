#pragma once

#include <ctime>
#include <string>

namespace dicom {

class AbstractGeneralImageMod;
class AbstractGeneralSeriesMod;
class AbstractGeneralStudyMod;
class AbstractPatientMod;
struct UI;

/// What a host is told of an image that has been stored. A date is the start of its day in local time;
/// a time is the number HHMMSS.
struct CMessage1 {
    /// The identifier of the thread message that carries one.
    static constexpr unsigned messageID = 0x1101;

    struct Patient {
        std::string id;
        std::string familyName;
        std::string givenName;
        std::string sex;
        std::time_t birthDate;
    };

    struct Study {
        std::string instanceUID;
        std::string id;
        std::time_t date;
        int time;
        std::string referringPhysician;
        std::string description;
        std::string accessionNumber;
    };

    struct Series {
        std::string instanceUID;
        std::string modality;
        std::time_t date;
        int time;
        std::string bodyPartExamined;
        std::string patientPosition;
        std::string laterality;
        std::string description;
    };

    struct Image {
        std::string sopInstanceUID;
        std::time_t date;
        int time;
        int number;
        double fileSize; ///< in bytes
        std::string filePath;
        std::string patientOrientation; ///< its first value
    };

    void setPatient(const AbstractPatientMod& source);
    void setStudy(const AbstractGeneralStudyMod& source);
    void setSeries(const AbstractGeneralSeriesMod& source);
    /// Throws std::filesystem::filesystem_error if the store has no file of that name.
    void setImage(const AbstractGeneralImageMod& source, const UI& storedAs);

    Patient patient;
    Study study;
    Series series;
    Image image;
};

} // namespace dicom
