#pragma once

#include "dicom/core/ParsedValues.h"
#include "dicom/core/StringValues.h"

#include <cstdint>
#include <vector>

namespace dicom {

/// One image of a directory, with the keys of the records above it. Those of a missing level are empty.
struct DicomDirEntry {
    std::string patientID;
    PN patientsName;
    /// The Specific Character Set of the patient record, or else that of the directory: the key to the bytes
    /// of the name and the ID. Empty where neither names one.
    std::vector<CS> patientCharacterSet;
    UI studyInstanceUID;
    std::string studyID;
    /// That of the study record, likewise.
    std::vector<CS> studyCharacterSet;
    UI seriesInstanceUID;
    std::int32_t seriesNumber = 0;
    UI referencedSOPClassUIDInFile;
    UI referencedSOPInstanceUIDInFile;
    UI referencedTransferSyntaxUIDInFile;
    std::int32_t imageNumber = 0;
    std::string modality;
    /// Within the directory's folder. The file need not exist.
    std::string filePath;
};

/// The images of a DICOMDIR, depth first: those of one series follow one another.
class DicomDirReader {
public:
    /// Reads the DICOMDIR in the folder. A failure is logged and thrown as a DException.
    explicit DicomDirReader(const std::string& folder);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const DicomDirEntry& operator[](std::size_t index) const { return entries_[index]; }

private:
    std::vector<DicomDirEntry> entries_;
};

} // namespace dicom
