#include "dicom/dir/DicomDirReader.h"

#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/support/Command.h"

namespace dicom {
namespace {

namespace fs = std::filesystem;

/// One line for each entry, with all its fields.
std::string listing(const DicomDirReader& reader) {
    std::ostringstream text;
    for (const DicomDirEntry& e : reader)
        text << e.patientID << '|' << e.patientsName.text << '|' << e.studyInstanceUID.text << '|'
             << e.studyID << '|' << e.seriesInstanceUID.text << '|' << e.seriesNumber << '|' << e.modality
             << '|' << e.referencedSOPClassUIDInFile.text << '|' << e.referencedSOPInstanceUIDInFile.text
             << '|' << e.referencedTransferSyntaxUIDInFile.text << '|' << e.imageNumber << '|' << e.filePath
             << '\n';
    return text.str();
}

std::string listingByPydicom(const std::string& dicomDir) {
    return test::outputOf(R"(/usr/bin/python3 -W ignore -c '
import sys, pydicom.fileset
for i in pydicom.fileset.FileSet(sys.argv[1]):
    print(i.PatientID, i.PatientName, i.StudyInstanceUID, i.StudyID, i.SeriesInstanceUID, i.SeriesNumber,
          i.Modality, i.SOPClassUID, i.SOPInstanceUID, i.TransferSyntaxUID, i.InstanceNumber, i.path, sep="|")
' )" + dicomDir);
}

class DicomDirReaderTest : public test::LibraryTest {
protected:
    /// Makes `disc` a copy of pydicom's file-set, with one of its variants for a DICOMDIR.
    void insertDisc(const std::string& variant) {
        fs::copy(test::pydicomFile("test_files/dicomdirtests"), disc,
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        test::writeFile(dicomDir, test::readFile(test::pydicomFile("test_files/dicomdirtests/" + variant)));
    }

    const std::string disc = folder / "disc/";
    const std::string dicomDir = disc + "DICOMDIR";
};

TEST_F(DicomDirReaderTest, ListsWhatPydicomLists) {
    for (const auto& [variant, images] : {std::pair{"DICOMDIR", 31u},
                                          {"DICOMDIR-bigEnd", 31},
                                          {"DICOMDIR-implicit", 31},
                                          {"DICOMDIR-reordered", 31},
                                          {"DICOMDIR-empty.dcm", 0}}) {
        SCOPED_TRACE(variant);
        insertDisc(variant);
        const DicomDirReader reader(disc);
        EXPECT_EQ(reader.size(), images);
        // Whatever the encoding, the file-set is the same.
        insertDisc(images > 0 ? "DICOMDIR" : variant);
        EXPECT_EQ(listing(reader), listingByPydicom(dicomDir));
    }
}

} // namespace
} // namespace dicom
