// The input is the DICOMDIR of a disc. No path that comes of it may lead off that disc.

#include "dicom/app/DApplication.h"
#include "dicom/core/DException.h"
#include "dicom/dir/DicomDirReader.h"
#include "fuzz/Fuzzer.h"
#include "tests/support/Files.h"

void fuzz::tryInput(std::string_view input) {
    static const test::TemporaryFolder disc;
    dicom::DApplication application;
    application.fillRegistry();

    test::writeFile(disc / "DICOMDIR", input);
    try {
        for (const dicom::DicomDirEntry& entry : dicom::DicomDirReader(disc.path())) {
            const std::string path = std::filesystem::path(entry.filePath).lexically_normal();
            require(path.starts_with(disc.path().string()), "an image lies on its disc: " + path);
        }
    } catch (const dicom::DException&) {
        // The directory is refused.
    }
}
