/*
 * Turns one entry of a DICOM directory into Qt strings and numbers for display. The patient's and
 * the study's texts are each decoded with their own character set, since the two can differ within
 * one entry.
 */
#include "viewer/documents/ImageDetails.h"

#include "dicom/dir/DicomDirReader.h"
#include "viewer/documents/CharacterSet.h"

#include <QFile>

namespace viewer {

ImageDetails ImageDetails::of(const dicom::DicomDirEntry& entry) {
    const CharacterSet patient(entry.patientCharacterSet);
    const CharacterSet study(entry.studyCharacterSet);
    // UIDs and code strings keep to the default repertoire, which every character set reads alike.
    const CharacterSet plain;
    // The path comes in the file system's encoding, not in a DICOM character set. The initializers
    // must keep the order in which ImageDetails declares its fields.
    return {.filePathText = QFile::decodeName(entry.filePath.c_str()),
            .patientsNameText = patient.decodeName(entry.patientsName),
            .patientIDText = patient.decode(entry.patientID),
            .studyIDText = study.decode(entry.studyID),
            .studyInstanceUIDText = plain.decode(entry.studyInstanceUID.value()),
            .seriesInstanceUIDText = plain.decode(entry.seriesInstanceUID.value()),
            .referencedSOPClassUIDText = plain.decode(entry.referencedSOPClassUIDInFile.value()),
            .referencedSOPInstanceUIDText = plain.decode(entry.referencedSOPInstanceUIDInFile.value()),
            .modalityText = plain.decode(entry.modality),
            .seriesNumber = entry.seriesNumber,
            .imageNumber = entry.imageNumber};
}

} // namespace viewer
