/*
 * Fills the four parts of a CMessage1 from the modules of an instance. The setters do not depend
 * on one another, and each replaces its part as a whole, so nothing of an earlier image remains in
 * it. Dates and times are converted on the way, and only the image's setter looks at the stored
 * file.
 */
#include "dicom/net/services/CMessage1.h"

#include "dicom/iod/modules/AbstractGeneralImageMod.h"
#include "dicom/iod/modules/AbstractGeneralSeriesMod.h"
#include "dicom/iod/modules/AbstractGeneralStudyMod.h"
#include "dicom/iod/modules/AbstractPatientMod.h"
#include "dicom/object/Library.h"

#include <filesystem>

namespace dicom {
namespace {

// 14:05:09 becomes 140000 + 500 + 9 = 140509. Leading zeros are lost: 00:07:30 becomes 730.
int asNumber(const TM& time) {
    return time.hour * 10000 + time.minute * 100 + time.second;
}

} // namespace

void CMessage1::setPatient(const AbstractPatientMod& source) {
    patient = {.id = source.getPatientID().text,
               .familyName = source.getPatientsName().familyName(),
               .givenName = source.getPatientsName().givenName(),
               .sex = source.getPatientsSex().text,
               .birthDate = source.getPatientsBirthDate().toCTime()};
}

void CMessage1::setStudy(const AbstractGeneralStudyMod& source) {
    study = {.instanceUID = source.getStudyInstanceUID().text,
             .id = source.getStudyID().text,
             .date = source.getStudyDate().toCTime(),
             .time = asNumber(source.getStudyTime()),
             .referringPhysician = source.getReferringPhysiciansName().text,
             .description = source.getStudyDescription().text,
             .accessionNumber = source.getAccessionNumber().text};
}

void CMessage1::setSeries(const AbstractGeneralSeriesMod& source) {
    series = {.instanceUID = source.getSeriesInstanceUID().text,
              .modality = source.getModality().text,
              .date = source.getSeriesDate().toCTime(),
              .time = asNumber(source.getSeriesTime()),
              .bodyPartExamined = source.getBodyPartExamined().text,
              .patientPosition = source.getPatientPosition().text,
              .laterality = source.getLaterality().text,
              .description = source.getSeriesDescription().text};
}

// The UID and the path follow storedAs, the name in the store; the number, date, time and
// orientation come from the instance's attributes.
void CMessage1::setImage(const AbstractGeneralImageMod& source, const UI& storedAs) {
    const std::string path = library().storagePath(storedAs);
    // The list may have no values, and front must not be called on an empty one, so that case
    // yields an empty text.
    const auto& orientation = source.getPatientOrientation().values;
    // The file's size is read before the assignment takes place, so if that throws, image keeps
    // its former content.
    image = {.sopInstanceUID = storedAs.text,
             .date = source.getImageDate().toCTime(),
             .time = asNumber(source.getImageTime()),
             .number = stringToInt(source.getImageNumber().text),
             .fileSize = static_cast<double>(std::filesystem::file_size(path)),
             .filePath = path,
             .patientOrientation = orientation.empty() ? "" : orientation.front().text};
}

} // namespace dicom
