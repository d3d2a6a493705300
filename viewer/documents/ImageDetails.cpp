#include "viewer/documents/ImageDetails.h"

#include "dicom/dir/DicomDirReader.h"
#include "viewer/documents/DicomText.h"

#include <QFile>

namespace viewer {

ImageDetails ImageDetails::of(const dicom::DicomDirEntry& entry) {
    return {.filePathText = QFile::decodeName(entry.filePath.c_str()),
            .patientsNameText = readableText(entry.patientsName.toString()),
            .patientIDText = readableText(entry.patientID),
            .studyIDText = readableText(entry.studyID),
            .studyInstanceUIDText = readableText(entry.studyInstanceUID.value()),
            .seriesInstanceUIDText = readableText(entry.seriesInstanceUID.value()),
            .referencedSOPClassUIDText = readableText(entry.referencedSOPClassUIDInFile.value()),
            .referencedSOPInstanceUIDText = readableText(entry.referencedSOPInstanceUIDInFile.value()),
            .modalityText = readableText(entry.modality),
            .seriesNumber = entry.seriesNumber,
            .imageNumber = entry.imageNumber};
}

} // namespace viewer
