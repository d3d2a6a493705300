#include "dicom/net/services/ImageStacker.h"

#include "dicom/core/Log.h"
#include "dicom/iod/modules/AbstractGeneralImageMod.h"
#include "dicom/iod/modules/AbstractGeneralSeriesMod.h"
#include "dicom/iod/modules/AbstractGeneralStudyMod.h"
#include "dicom/iod/modules/AbstractPatientMod.h"
#include "dicom/net/services/CMessage1.h"
#include "dicom/object/Library.h"

#include <filesystem>

namespace dicom {
namespace {

template <class Module>
const Module& moduleOf(const SOP& instance) {
    const auto* module = dynamic_cast<const Module*>(&instance);
    if (!module)
        throw DException("The instance is not an image");
    return *module;
}

int asNumber(const TM& time) {
    return time.hour * 10000 + time.minute * 100 + time.second;
}

CMessage1::Patient describe(const AbstractPatientMod& patient) {
    return {.id = patient.getPatientID().text,
            .familyName = patient.getPatientsName().familyName(),
            .givenName = patient.getPatientsName().givenName(),
            .sex = patient.getPatientsSex().text,
            .birthDate = patient.getPatientsBirthDate().toCTime()};
}

CMessage1::Study describe(const AbstractGeneralStudyMod& study) {
    return {.instanceUID = study.getStudyInstanceUID().text,
            .id = study.getStudyID().text,
            .date = study.getStudyDate().toCTime(),
            .time = asNumber(study.getStudyTime()),
            .referringPhysician = study.getReferringPhysiciansName().text,
            .description = study.getStudyDescription().text,
            .accessionNumber = study.getAccessionNumber().text};
}

CMessage1::Series describe(const AbstractGeneralSeriesMod& series) {
    return {.instanceUID = series.getSeriesInstanceUID().text,
            .modality = series.getModality().text,
            .date = series.getSeriesDate().toCTime(),
            .time = asNumber(series.getSeriesTime()),
            .bodyPartExamined = series.getBodyPartExamined().text,
            .patientPosition = series.getPatientPosition().text,
            .laterality = series.getLaterality().text,
            .description = series.getSeriesDescription().text};
}

CMessage1::Image describe(const AbstractGeneralImageMod& image, const UI& storedAs) {
    const std::string path = library().storagePath(storedAs);
    const auto& orientation = image.getPatientOrientation().values;
    return {.sopInstanceUID = storedAs.text,
            .date = image.getImageDate().toCTime(),
            .time = asNumber(image.getImageTime()),
            .number = stringToInt(image.getImageNumber().text),
            .fileSize = static_cast<double>(std::filesystem::file_size(path)),
            .filePath = path,
            .patientOrientation = orientation.empty() ? "" : orientation.front().text};
}

} // namespace

void ImageStacker::stack(const SOPInstanceRef& stored) const {
    if (!notifyThread)
        return;
    try {
        const auto instance = stored.dereference();
        const CMessage1 message{
            describe(moduleOf<AbstractPatientMod>(*instance)),
            describe(moduleOf<AbstractGeneralStudyMod>(*instance)),
            describe(moduleOf<AbstractGeneralSeriesMod>(*instance)),
            describe(moduleOf<AbstractGeneralImageMod>(*instance), stored.sopInstanceUID)};
        notifyThread->post({CMessage1::messageID, message});
    } catch (const DException& failure) {
        logException(failure);
        throw DException("ImageStacker: invalid instance given");
    }
}

} // namespace dicom
