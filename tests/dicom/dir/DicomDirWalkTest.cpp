// Directories built record by record, for the shapes that no sample file has.

#include "dicom/dir/BasicDirectoryIOD.h"
#include "dicom/dir/DicomDirReader.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"

namespace dicom {
namespace {

using test::failsWith;
using testing::ElementsAre;
using testing::HasSubstr;

/// Links are positions in the directory, counted from 1.
struct Node {
    // Any text can stand here, so that a test can also give types that the walk passes over.
    std::string type;
    /// Becomes the PatientID, the StudyID, the Modality and the file ID alike.
    std::string name;
    // As in `lower`, 0 stands for no link, since read() turns position 0 into offset 0.
    std::uint32_t next = 0;
    std::uint32_t lower = 0;
    std::uint16_t inUseFlag = Seq_006E::inUse;
    // Left empty, the record gets no PatientsName at all.
    std::string patientsName = {};
    /// That of the directory or of the record, in which the name is written.
    CharacterCoding nameCoding = CharacterCoding::SingleByte;
    // Left empty, the record names no character set of its own.
    std::vector<CS> characterSet = {};
};

// Fills `values` directly and then reports the count, so the two must come from the same list.
MultiValue<CS> termsOf(const std::vector<CS>& terms) {
    MultiValue<CS> value;
    value.values = terms;
    value.acceptCount(terms.size());
    return value;
}

// Called twice for a node by read(): once to measure the record and once with its final links.
// That works because the links are numbers of a fixed width, so their values do not change the
// length.
Seq_006E recordOf(const Node& node) {
    Seq_006E record;
    record.setOffsetOfTheNextDirectoryRecord(node.next);
    record.setRecordInUseFlag(node.inUseFlag);
    record.setOffsetOfTheReferencedLowerLevelDirectoryEntity(node.lower);
    record.setDirectoryRecordType(node.type);
    // A node without a name has no file ID, whereas its PatientID, StudyID and Modality are set to
    // empty text.
    if (!node.name.empty())
        record.setReferencedFileID({node.name});
    record.setPatientID(node.name);
    record.setStudyID(node.name);
    record.setModality(node.name);
    if (!node.patientsName.empty())
        record.setPatientsName(PN(node.patientsName, node.nameCoding));
    if (!node.characterSet.empty())
        record.setSpecificCharacterSet(termsOf(node.characterSet));
    return record;
}

class DicomDirWalkTest : public test::LibraryTest {
protected:
    /// A link to the position after the last record points just behind that record.
    DicomDirReader
    read(const std::vector<Node>& nodes, std::uint32_t root = 1, const std::vector<CS>& characterSet = {}) {
        // The links in a directory are offsets in the file, known only once the layout is. So the
        // file is written twice: first to find where the records begin, then with the positions in
        // `nodes` replaced by offsets.
        const auto object =
            application.registry.prototypeOf(BasicDirectoryIOD::sopClassUIDs.front()).create();
        auto& directory = dynamic_cast<BasicDirectoryIOD&>(*object);
        const DFileContext file(folder / "DICOMDIR", platform::Links::Follow);
        if (!characterSet.empty())
            directory.setSpecificCharacterSet(termsOf(characterSet));

        // With one record written, the file shows where the records start.
        directory.setDirectoryRecordSequence({Seq_006E()});
        file.write(*object);
        // The index is the position of a node, and entry 0 is the offset 0 that means no link.
        // With n nodes the list ends up with n + 2 entries, the last being the place behind the
        // last record.
        std::vector<std::uint32_t> offsets{0};
        // These bytes are the tag of an item, (FFFE,E000), in little endian. The first one found
        // opens the first record.
        offsets.push_back(test::readFile(file.fileName).find(test::bytes("FE FF 00 E0")));

        // Eight bytes of tag and length before a record and eight of delimiter behind it. If the
        // first record began at 400 and took 100 bytes, the second would begin at 516. The sum
        // holds only while the file is written in implicit VR and its items are closed by
        // delimiters.
        constexpr std::size_t itemHeaderAndDelimiter = 16;
        for (const Node& node : nodes)
            offsets.push_back(offsets.back() + itemHeaderAndDelimiter +
                              test::encode(recordOf(node), ImplicitVRLittleEndian::syntax).size());

        std::list<Seq_006E> records;
        // A copy, because the positions are overwritten with offsets here and the caller may use
        // the nodes again.
        for (Node node : nodes) {
            // at() throws for a link more than one position behind the last record, so a slip in a
            // test's numbers cannot pass for an offset.
            node.next = offsets.at(node.next);
            node.lower = offsets.at(node.lower);
            records.push_back(recordOf(node));
        }
        directory.setDirectoryRecordSequence(std::move(records));
        directory.setOffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity(offsets.at(root));
        file.write(*object);
        return DicomDirReader(folder.path());
    }

    /// "patient,study,modality,/file" for each entry.
    std::vector<std::string> list(const std::vector<Node>& nodes, std::uint32_t root = 1) {
        // An entry without a file must have a path just as long as that of the folder: the rest is
        // then empty, while substr would throw for a shorter path.
        std::vector<std::string> lines;
        for (const DicomDirEntry& entry : read(nodes, root))
            lines.push_back(entry.patientID + ',' + entry.studyID + ',' + entry.modality + ',' +
                            entry.filePath.substr(folder.path().string().size()));
        return lines;
    }
};

// The walk goes 1, 3, 4, 6, 7, 8. Below GONE and MARKS it does not descend, so neither HIDDEN is
// listed, but their `next` links are followed. The last record shows that a PRIVATE one with a
// file counts as an entry.
TEST_F(DicomDirWalkTest, GoesOnAfterRecordsThatAreStruckOutOrOfAnotherType) {
    EXPECT_THAT(list({{.type = "PATIENT", .name = "GONE", .next = 3, .lower = 2, .inUseFlag = 0},
                      {.type = "IMAGE", .name = "HIDDEN"},
                      {.type = "PATIENT", .name = "ANN", .lower = 4},
                      {.type = "OVERLAY", .name = "MARKS", .next = 6, .lower = 5},
                      {.type = "IMAGE", .name = "HIDDEN"},
                      {.type = "IMAGE", .name = "GONE", .next = 7, .inUseFlag = 0},
                      {.type = "IMAGE", .name = "ONE", .next = 8},
                      {.type = "PRIVATE", .name = "TWO"}}),
                ElementsAre("ANN,,,/ONE", "ANN,,,/TWO"));
}

// The walk leaves ANN's three levels for BOB, whose image must not inherit HEAD or CT. The last
// image stands beside the patients and so has no key, and having no file ID it has no file name
// either.
TEST_F(DicomDirWalkTest, GivesAnImageTheKeysOfItsOwnAncestorsOnly) {
    EXPECT_THAT(list({{.type = "PATIENT", .name = "ANN", .next = 5, .lower = 2},
                      {.type = "STUDY", .name = "HEAD", .lower = 3},
                      {.type = "SERIES", .name = "CT", .lower = 4},
                      {.type = "IMAGE", .name = "ONE"},
                      {.type = "PATIENT", .name = "BOB", .next = 7, .lower = 6},
                      {.type = "IMAGE", .name = "TWO"},
                      {.type = "IMAGE", .name = ""}}),
                ElementsAre("ANN,HEAD,CT,/ONE", "BOB,,,/TWO", ",,,"));
}

TEST_F(DicomDirWalkTest, StartsAtTheFirstRecordOnlyWhenNoRootIsNamed) {
    const std::vector<Node> nodes{{.type = "IMAGE", .name = "ONE", .next = 2},
                                  {.type = "IMAGE", .name = "TWO"}};
    // Root 0 is written as offset 0, and the walk begins with the record that comes first in the
    // sequence. With root 2 the first record is never reached, though it links to the second.
    EXPECT_THAT(list(nodes, 0), ElementsAre(",,,/ONE", ",,,/TWO"));
    EXPECT_THAT(list(nodes, 2), ElementsAre(",,,/TWO"));
}

TEST_F(DicomDirWalkTest, GivesARecordWithoutACharacterSetThatOfTheDirectory) {
    // The second byte of 嘰 is that of "\\", and that of 玘 is that of "^".
    const std::string name = "\xCD\xF5\x87\\^\xAB^\xC3\xF7";
    // Differs from the set of the directory, so that the entry shows which of the two a record was
    // given.
    const std::vector<CS> latin{"ISO_IR 100"};
    const std::vector<Node> nodes{{.type = "PATIENT",
                                   .name = "ANN",
                                   .lower = 2,
                                   .patientsName = name,
                                   .nameCoding = CharacterCoding::Gb18030},
                                  {.type = "STUDY", .name = "HEAD", .lower = 3, .characterSet = latin},
                                  {.type = "IMAGE", .name = "ONE"}};
    // Without a root offset the walk starts at the first record of the sequence.
    for (const std::uint32_t root : {0, 1}) {
        SCOPED_TRACE(root);
        const DicomDirReader reader = read(nodes, root, {"GB18030"});
        ASSERT_EQ(reader.size(), 1u);
        EXPECT_EQ(reader[0].patientsName.text, name);
        // The characters are CD F5, 87 5C, then the separator, then AB 5E and C3 F7. A split at
        // any byte 5E would end the given name after AB, and a split at 5C would cut the family
        // name.
        EXPECT_EQ(reader[0].patientsName.familyName(), "\xCD\xF5\x87\\");
        EXPECT_EQ(reader[0].patientsName.givenName(), "\xAB^\xC3\xF7");
        // Inherited from the directory, whereas the study below keeps the set that its own record
        // names.
        EXPECT_EQ(reader[0].patientCharacterSet, std::vector<CS>{"GB18030"});
        EXPECT_EQ(reader[0].studyCharacterSet, latin);
    }
    // Where neither the directory nor a record names a set, the entry has none, rather than a
    // default.
    EXPECT_TRUE(read({{.type = "IMAGE", .name = "ONE"}})[0].patientCharacterSet.empty());
}

// The shapes are a record that follows itself, the same in a record of a type that is passed over,
// a child that leads up to its parent, and one record that is both sibling and child. The last has
// no loop and a walk would end, yet it is refused too.
TEST_F(DicomDirWalkTest, RefusesARecordThatIsReachedTwice) {
    const std::vector<Node> directories[]{
        {{.type = "IMAGE", .name = "SELF", .next = 1}},
        {{.type = "OVERLAY", .name = "SKIPPED", .next = 1}},
        {{.type = "PATIENT", .name = "ANN", .lower = 2}, {.type = "STUDY", .name = "UP", .lower = 1}},
        {{.type = "PATIENT", .name = "ANN", .next = 2, .lower = 2}, {.type = "IMAGE", .name = "SHARED"}},
    };
    // Root 0 and root 1 lead to the same first record by different ways, and the check has to work
    // for both.
    for (const auto& nodes : directories)
        for (const std::uint32_t root : {0, 1})
            EXPECT_THAT([&] { read(nodes, root); }, failsWith(HasSubstr("more than one link")))
                << nodes.back().name << " from root " << root;
}

TEST_F(DicomDirWalkTest, RefusesAnOffsetAtWhichNoRecordStarts) {
    // With one record, position 2 becomes the offset just behind it, where no item begins.
    EXPECT_THROW(read({{.type = "IMAGE", .name = "ONE", .next = 2}}), DDETypeException);
}

// A walk that called itself for each level or each sibling could run out of stack here.
TEST_F(DicomDirWalkTest, CompletesChainsThatAreVeryLongAndVeryDeep) {
    constexpr std::uint32_t count = 50'000;
    std::vector<Node> nodes;
    // Each series lies below the one before it. The last, at position 50,000, links down to
    // 50,001, the first image.
    for (std::uint32_t position = 1; position <= count; ++position)
        nodes.push_back({.type = "SERIES", .name = "CT", .lower = position + 1});
    // Image k stands at position 50,000 + k and links to the one behind it.
    for (std::uint32_t image = 1; image <= count; ++image)
        nodes.push_back({.type = "IMAGE", .name = concatNumber("I", image), .next = count + image + 1});
    // The loop gave the last image a link to position 100,001, which has no record.
    nodes.back().next = 0;

    const DicomDirReader reader = read(nodes);
    ASSERT_EQ(reader.size(), count);
    EXPECT_EQ(reader[count - 1].filePath, folder / "I50000");
}

} // namespace
} // namespace dicom
