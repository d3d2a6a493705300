// Directories that others wrote, and the way from their file IDs to the files.

#include "dicom/dir/DicomDirReader.h"

#include "dicom/dir/FileSetFolder.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/support/Command.h"

namespace dicom {
namespace {

namespace fs = std::filesystem;
using test::failsWith;

/// One line for each entry, with all its fields.
std::string listing(const DicomDirReader& reader) {
    // The fields stand in the order in which listingByPydicom prints them, with the same
    // separator, because the two texts are compared whole. A field added, dropped or moved here
    // needs the same change in the Python script.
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

/// `disc` is a copy of pydicom's file-set of 31 images.
class DicomDirReaderTest : public test::LibraryTest {
protected:
    // The members below are set before this body runs, so `disc` already names the target of the
    // copy. A test gets its own copy and may overwrite or rename files in it.
    DicomDirReaderTest() {
        fs::copy(test::pydicomFile("test_files/dicomdirtests"), disc, fs::copy_options::recursive);
    }

    // Puts another directory of the same folder in the place of DICOMDIR, which is then gone from
    // the copy. With the name "DICOMDIR" itself the file is read whole first and written back
    // unchanged.
    void useVariant(const std::string& name) { test::writeFile(dicomDir, test::readFile(disc + name)); }

    const std::string disc = folder / "disc/";
    // Built from `disc`, so it has to be declared after it: members are initialized in the order
    // of their declaration.
    const std::string dicomDir = disc + "DICOMDIR";
};

TEST_F(DicomDirReaderTest, ListsWhatPydicomListsInEverySyntaxAndRecordOrder) {
    // Taken while the original directory is still in place, so that the variants are measured
    // against one list. The comparison is of whole texts, so the order of the entries counts as
    // well as their fields.
    const std::string expected = listingByPydicom(dicomDir);
    // "DICOMDIR" has to come first. After another variant has overwritten the file, that name
    // would only reread the variant.
    for (const char* variant : {"DICOMDIR", "DICOMDIR-bigEnd", "DICOMDIR-implicit", "DICOMDIR-reordered"}) {
        SCOPED_TRACE(variant);
        useVariant(variant);
        const DicomDirReader reader(disc);
        EXPECT_EQ(reader.size(), 31u);
        EXPECT_EQ(listing(reader), expected);
    }
    // The readers of the loop are destroyed by now, so whatever the pool still counted as used
    // would have outlived them.
    EXPECT_EQ(application.pool.used(), 0u);
}

TEST_F(DicomDirReaderTest, ListsWhatADamagedOrEmptyDirectoryStillLeadsTo) {
    useVariant("DICOMDIR-empty.dcm");
    EXPECT_TRUE(DicomDirReader(disc).empty());

    // Its root offset points at an image record without siblings.
    useVariant("DICOMDIR-nopatient");
    const DicomDirReader reader(disc);
    // An ASSERT, because the next line indexes the first entry, which an empty reader does not
    // have.
    ASSERT_EQ(reader.size(), 1u);
    // The walk starts at the image itself and so passes no patient record that could give it a
    // key.
    EXPECT_EQ(reader[0].patientID, "");
}

TEST_F(DicomDirReaderTest, FindsTheFilesOfADiscWhoseNamesAreInLowerCase) {
    // Only the directory and one folder on the way to the first image are renamed. The file IDs in
    // the records still say CR1, so the reader has to match names that differ in case.
    test::outputOf("cd " + disc + " && mv DICOMDIR dicomdir && mv 77654033/CR1 77654033/cr1");

    const DicomDirReader reader(folder / "disc");
    ASSERT_EQ(reader.size(), 31u);
    // The path carries the name as it stands on the disc, "cr1", and not as the record spells it.
    EXPECT_EQ(reader[0].filePath, disc + "77654033/cr1/6154");
    // A plausible path is not enough. The SOP Instance UID in the meta group of the file shows
    // that the path leads to the very image that its record describes.
    for (const DicomDirEntry& entry : reader) {
        FileMetaUIDs meta;
        DFileContext(entry.filePath, platform::Links::Follow).readMetaOnly(meta);
        EXPECT_EQ(meta.mediaStorageSOPInstanceUID, entry.referencedSOPInstanceUIDInFile);
    }
}

// Needs a file system that tells upper from lower case. Elsewhere both writes would go to one
// file.
TEST(FileSetFolder, PrefersTheExactName) {
    const test::TemporaryFolder folder;
    test::writeFile(folder / "IMAGE", "");
    test::writeFile(folder / "image", "");

    // One object answers both questions, so what it may keep from the first lookup must not change
    // the second.
    FileSetFolder fileSet(folder.path());
    EXPECT_EQ(fileSet.pathOf({"IMAGE"}), folder / "IMAGE");
    EXPECT_EQ(fileSet.pathOf({"image"}), folder / "image");
}

TEST_F(DicomDirReaderTest, SaysWhyItCannotRead) {
    // Builds a new reader at each call, so the expectations below see whatever file lies at
    // `dicomDir` at that moment.
    const auto read = [&] { DicomDirReader reader(disc); };

    // Records lack elements that their items' lengths still count.
    useVariant("DICOMDIR-nooffset");
    EXPECT_THAT(read, failsWith("DFileContext: error reading file"));
    EXPECT_THAT(logLines(), testing::Contains(testing::EndsWith("[(0004,1220) DirectoryRecordSequence]")));

    // A readable DICOM file of another class, so the refusal comes from what the file is and not
    // from a failure to read it.
    test::writeFile(dicomDir, test::readFile(test::pydicomFile("test_files/rtplan.dcm")));
    EXPECT_THAT(read, failsWith(dicomDir + " is not a DICOM directory"));
    EXPECT_EQ(logLines().back(), "Exception caught: " + dicomDir + " is not a DICOM directory");

    // A missing file ends in the same general message as a damaged one.
    fs::remove(dicomDir);
    EXPECT_THAT(read, failsWith("DFileContext: error reading file"));
}

TEST_F(DicomDirReaderTest, RefusesAnElementOutOfOrderAtItsRootOrInARecord) {
    const std::string original = test::readFile(dicomDir);
    // Elements that stand in turn, at the root and in the first record.
    const struct {
        // Together `first` and `second` are the bytes as the file has them, in explicit VR: tag,
        // VR, length and value.
        std::string first;
        std::string second;
        // The element that the message has to name. It is the one with the lower tag, which comes
        // too late once the two are swapped: (0004,1200) then follows (0004,1212).
        std::string named;
    } cases[] = {
        {test::bytes("04 00 00 12 'UL' 04 00 8C 01 00 00  04 00 02 12 'UL' 04 00 36 0C 00 00"),
         test::bytes("04 00 12 12 'US' 02 00 00 00"),
         "(0004,1200) OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity"},
        {test::bytes("04 00 10 14 'US' 02 00 FF FF"), test::bytes("04 00 20 14 'UL' 04 00 FE 01 00 00"),
         "(0004,1410) RecordInUseFlag in the record at offset 396 in (0004,1220) DirectoryRecordSequence"},
    };
    for (const auto& [first, second, named] : cases) {
        std::string reordered = original;
        // Swapping two neighbours keeps the length of the file, so the offsets that link the
        // records still hold and the order is the only thing wrong. If the bytes were not found,
        // replace would throw and the test would fail.
        reordered.replace(original.find(first + second), first.size() + second.size(), second + first);
        test::writeFile(dicomDir, reordered);
        EXPECT_THAT([&] { DicomDirReader reader(disc); },
                    testing::Throws<DFileException>(testing::Field(
                        &DFileException::cause,
                        "Data Element Type Protocol not met:out of order or repeated [" + named + "]")));
    }
}

TEST_F(DicomDirReaderTest, NamesTheRecordWhoseValueItRefusesByItsFileOrElseItsOffset) {
    const std::string original = test::readFile(dicomDir);
    const std::string number = test::bytes("20 00 13 00 'IS' 02 00 '1 '");
    std::string image = original;
    // The search for the number starts at the file ID, so it finds the ImageNumber of that record.
    // Its header takes 8 bytes (tag 4, VR 2, length 2), and the 2 bytes of the value "1 " follow.
    // "X " is as long, but no number.
    image.replace(original.find(number, original.find(R"(77654033\CR1\6154)")) + 8, 2, "X ");
    std::string study = original;
    // Eight characters replace eight, so later offsets hold. The first such date found is the
    // StudyDate of a record that refers to no file, which is why the message gives its type and
    // offset instead.
    study.replace(original.find("20010101"), 8, "1 Jan 01");
    const std::pair<std::string, std::string> cases[] = {
        {image,
         R"((0020,0013) ImageNumber in the record of 77654033\CR1\6154 in (0004,1220) DirectoryRecordSequence)"},
        {study,
         "(0008,0020) StudyDate in the STUDY record at offset 510 in (0004,1220) DirectoryRecordSequence"},
    };
    for (const auto& [directory, named] : cases) {
        test::writeFile(dicomDir, directory);
        EXPECT_THAT([&] { DicomDirReader reader(disc); },
                    testing::Throws<DFileException>(
                        testing::Field(&DFileException::cause, testing::EndsWith("[" + named + "]"))));
    }
}

TEST_F(DicomDirReaderTest, RefusesAFileIDThatLeadsOutOfTheFolder) {
    const std::string original = test::readFile(dicomDir);
    const std::string fileID = R"(77654033\CR1\6154)";
    // One ID climbs by "..", the other begins with a slash and so looks like an absolute path.
    // Both have the 17 characters of the original ID, so neither the length of the value nor an
    // offset has to change.
    for (const char* escape : {R"(..\..\..\ETC\6154)", R"(/7654033\CR1\6154)"}) {
        test::writeFile(dicomDir,
                        std::string(original).replace(original.find(fileID), fileID.size(), escape));
        EXPECT_THROW(DicomDirReader{disc}, DException) << escape;
    }
}

} // namespace
} // namespace dicom
