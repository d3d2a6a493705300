/*
 * Carries the texts and numbers of one directory entry in Qt's types, already decoded, so that its
 * users need no character set.
 */
#pragma once

#include <QString>

namespace dicom {
struct DicomDirEntry;
}

namespace viewer {

/// What the directory says about an image.
struct ImageDetails {
    static ImageDetails of(const dicom::DicomDirEntry& entry);

    // of() initializes these fields by name in this order, so reorder both together.
    QString filePathText;
    QString patientsNameText;
    QString patientIDText;
    QString studyIDText;
    QString studyInstanceUIDText;
    QString seriesInstanceUIDText;
    QString referencedSOPClassUIDText;
    QString referencedSOPInstanceUIDText;
    QString modalityText;
    int seriesNumber = 0;
    int imageNumber = 0;
};

} // namespace viewer
