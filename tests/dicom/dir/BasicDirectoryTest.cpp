/*
 * Checks the directory object, DICOMDIR, in both directions: against a file that DCMTK's dcmmkdir
 * wrote, and against bytes built here. The first test needs the dcmmkdir and dcmdump commands and
 * a pydicom test image; the others encode and decode in memory. Records are items of one sequence,
 * and a record's own character set decides how its name is split.
 */
#include "dicom/dir/BasicDirectoryIOD.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/support/Command.h"

namespace dicom {
namespace {

using test::bytes;
using testing::HasSubstr;

using BasicDirectoryTest = test::LibraryTest;

TEST_F(BasicDirectoryTest, KeepsTheRecordsAndIconsThatDcmtkWrote) {
    test::writeFile(folder / "IMAGES/CT", test::readFile(test::pydicomFile("test_files/CT_small.dcm")));
    // The command runs inside the folder because the path given to it becomes the file ID, IMAGES
    // and CT, in the record.
    test::outputOf("cd " + folder.path().string() + " && dcmmkdir +F DISC +X -Xs 32 IMAGES/CT");

    const auto object = DFileContext(folder / "DICOMDIR", platform::Links::Follow).read();
    const auto& records =
        dynamic_cast<AbstractDirectoryInformationMod&>(*object).getDirectoryRecordSequence();
    // One image gives one record for each level: patient, study, series and, last, the image.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_THAT(records.back().toString(), HasSubstr("ReferencedFileID:<IMAGES,CT>\n"));
    ASSERT_EQ(records.back().getIconImageSequence().size(), 1u);
    EXPECT_EQ(records.back().getIconImageSequence().front().getPixelData().bytes().size(), 32u * 32u);

    DFileContext(folder / "COPY", platform::Links::Follow).write(*object);
    // Dumps selected elements. The record offsets are not among them, as another layout of the
    // file may change them.
    const auto elementsOf = [&](const char* file) {
        return test::outputOf("dcmdump +P 0004,1130 +P 0004,1430 +P 0004,1511 +P 0010,0010 +P 0008,0020 "
                              "+P 0020,0013 +P 0028,0004 +P 0028,0010 " +
                              folder / file);
    };
    // Without this, two dumps that found nothing would compare as equal.
    EXPECT_THAT(elementsOf("COPY"), HasSubstr("[DISC]"));
    EXPECT_EQ(elementsOf("COPY"), elementsOf("DICOMDIR"));
}

TEST_F(BasicDirectoryTest, WritesWhatIsRequiredEvenIfNothingIsSet) {
    EXPECT_EQ(test::encode(BasicDirectoryIOD(), ExplicitVRLittleEndian::syntax),
              bytes("04 00 30 11 'CS' 00 00"
                    "04 00 00 12 'UL' 04 00 00 00 00 00"
                    "04 00 02 12 'UL' 04 00 00 00 00 00"
                    "04 00 12 12 'US' 02 00 00 00"
                    "04 00 20 12 'SQ' 00 00 00 00 00 00"));
    EXPECT_EQ(test::encode(Seq_006E(), ExplicitVRBigEndian::syntax),
              bytes("00 04 14 00 'UL' 00 04 00 00 00 00"));
}

TEST_F(BasicDirectoryTest, RequiresTheDirectoryInformationOnlyOnceItHasBegun) {
    // The record ends in an element above all that a record holds.
    const std::string record = test::implicitElement({0x0004, 0x1400}, bytes("00 00 00 00")) +
                               test::implicitElement({0x0400, 0x0500}, "");
    const std::string records =
        test::implicitElement({0x0004, 0x1220}, test::implicitElement(itemTag, record));
    const std::string firstOffset = test::implicitElement({0x0004, 0x1200}, bytes("00 00 00 00"));

    BasicDirectoryIOD directory;
    test::decode(records, directory, ImplicitVRLittleEndian::syntax);
    EXPECT_EQ(directory.getDirectoryRecordSequence().size(), 1u);
    // Now 0004,1200 is present, but 0004,1202 and 0004,1212, which the test above shows as
    // required, are missing.
    EXPECT_THROW(test::decode(firstOffset + records, directory, ImplicitVRLittleEndian::syntax),
                 DDETypeException);
}

TEST_F(BasicDirectoryTest, SplitsAndChecksTheNameOfEachRecordByTheCharacterSetOfThatRecord) {
    // In GB18030 and GBK the second byte of qi is that of "^" and that of ji that of a backslash; in ISO 2022
    // IR 87 the second byte of moto is that of a backslash too.
    const std::string wang = "\xCD\xF5";
    const std::string qiming = "\xAB\x5E\xC3\xF7";
    const std::string wangJi = wang + "\x87\x5C";
    const std::string yamamoto = "\x1B$B;3K\\\x1B(B";
    const std::string osamu = "\x1B$B=$\x1B(B";
    const struct {
        std::vector<CS> characterSet;
        std::string name;
        PN::Group read;
    } cases[] = {
        {{"GB18030"}, wang + "^" + qiming, {wang, qiming}},
        {{}, wang + "^" + qiming, {wang, "\xAB"}},
        {{"GBK"}, wang + "^" + qiming, {wang, qiming}},
        {{"GBK"}, wangJi + "^" + wang, {wangJi, wang}},
        {{"", "ISO 2022 IR 87"}, yamamoto + "^" + osamu, {yamamoto, osamu}},
    };
    std::list<Seq_006E> records;
    for (const auto& [characterSet, name, read] : cases) {
        Seq_006E& record = records.emplace_back();
        // Without terms the record gets no character set at all, so its name is read byte by byte:
        // the 5E in qi ends the given name, which leaves AB.
        if (!characterSet.empty()) {
            MultiValue<CS> terms;
            terms.values = characterSet;
            record.setSpecificCharacterSet(terms);
        }
        // The name needs the coding of its record here too, since the 5C in ji would otherwise be
        // refused as a backslash.
        record.setPatientsName(PN(name, codingOf(characterSet)));
    }
    BasicDirectoryIOD written;
    written.setDirectoryRecordSequence(records);

    BasicDirectoryIOD directory;
    // Only the records carry character sets here, so the decoder has no other source for the
    // coding.
    test::decode(test::encode(written, ImplicitVRLittleEndian::syntax), directory,
                 ImplicitVRLittleEndian::syntax);
    // The loop below advances an iterator without checking for the end, so the count must match
    // first.
    ASSERT_EQ(directory.getDirectoryRecordSequence().size(), std::size(cases));
    auto record = directory.getDirectoryRecordSequence().begin();
    for (const auto& [characterSet, name, read] : cases)
        EXPECT_TRUE((record++)->getPatientsName().groups.front() == read) << name;
}

} // namespace
} // namespace dicom
