/*
 * Builds DICOM sequences byte by byte, decodes them into the sample data set and checks which
 * items are kept, where reading resumes and how broken input is refused. The helpers encode in
 * implicit VR little endian and nest: elements go into an item, items into a sequence, and the
 * result into decoded(). Several tests run the same bytes through both readings, because items
 * passed over must meet the same structural rules as items kept.
 */
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleIOD.h"

namespace dicom {
namespace {

using test::bytes, test::implicitElement;
using test::sample::Values;

// Replaces the length of an encoded element by the undefined length, so 0008,1110 becomes 08 00 10
// 11 FF FF FF FF. This needs a Tag to take four bytes in memory, as it does in the file.
std::string open(Tag tag) {
    return implicitElement(tag, "").substr(0, sizeof tag) + bytes("FF FF FF FF");
}

std::string item(const std::string& content) {
    return implicitElement(itemTag, content);
}

std::string openItem(const std::string& content) {
    return open(itemTag) + content + implicitElement(itemDelimiterTag, "");
}

constexpr Tag studies{0x0008, 0x1110};
const std::string endOfSequence = implicitElement(sequenceDelimiterTag, "");
const std::string classUID = implicitElement({0x0008, 0x1150}, "1.22");
const std::string instanceUID = implicitElement({0x0008, 0x1155}, "3.44");
const std::string frameNumber = implicitElement({0x0008, 0x1160}, "1 ");

Values decoded(const std::string& dataSet, Reading reading = Reading::Whole) {
    Values values;
    test::decode(dataSet, values, ImplicitVRLittleEndian::syntax, reading);
    return values;
}

constexpr Reading bothReadings[] = {Reading::Whole, Reading::TopLevel};

TEST(SequenceCoding, ItemsOfEitherLengthAreReadInOrderAndTheirUnknownRestSkipped) {
    // The second item lacks the class UID; the frame number is an attribute that the item type
    // does not keep.
    const std::string items =
        item(classUID + instanceUID + frameNumber) + openItem(instanceUID + frameNumber) + item("");

    for (const std::string& sequence :
         {implicitElement(studies, items), open(studies) + items + endOfSequence}) {
        // The name shows that the reader left the sequence at the right byte; a wrong count would
        // misread the next tag.
        const Values values = decoded(sequence + implicitElement({0x0010, 0x0010}, "Doe "));
        EXPECT_EQ(values.toStringReferencedStudySequence(),
                  "<ReferencedSOPClassUID:1.22\nReferencedSOPInstanceUID:3.44\n"
                  ",ReferencedSOPClassUID:\nReferencedSOPInstanceUID:3.44\n"
                  ",ReferencedSOPClassUID:\nReferencedSOPInstanceUID:\n>");
        EXPECT_EQ(values.getPatientsName().text, "Doe");

        const Values topLevel =
            decoded(sequence + implicitElement({0x0010, 0x0010}, "Doe "), Reading::TopLevel);
        EXPECT_TRUE(topLevel.hasReferencedStudySequence());
        EXPECT_THAT(topLevel.getReferencedStudySequence(), testing::IsEmpty());
        EXPECT_EQ(topLevel.getPatientsName().text, "Doe");
    }
}

TEST(SequenceCoding, AnItemDoesNotLookForItsAttributesBeyondItsEnd) {
    // The next sequence has a lower tag than the instance UID that the item lacks.
    const Values values = decoded(implicitElement(studies, item(classUID)) +
                                  implicitElement({0x0008, 0x1120}, item(instanceUID)));
    EXPECT_FALSE(values.getReferencedStudySequence().front().hasReferencedSOPInstanceUID());
    EXPECT_EQ(values.getReferencedPatientSequence().size(), 1U);
}

TEST(SequenceCoding, ASequenceThatAGatewayRelabelledUNIsStillRead) {
    Values values;
    // The content of a UN element of undefined length is implicit VR little endian, even here.
    // Afterwards big endian must resume: 02 00 in Rows is then 512, not 2.
    test::decode(bytes("00 08 11 10 'UN' 00 00 FF FF FF FF") + item(instanceUID) + endOfSequence +
                     bytes("00 28 00 10 'US' 00 02 02 00"),
                 values, ExplicitVRBigEndian::syntax);
    EXPECT_EQ(values.getReferencedStudySequence().front().getReferencedSOPInstanceUID().text, "3.44");
    EXPECT_EQ(values.getRows().value, 512);
}

TEST(SequenceCoding, BrokenStructureIsRefused) {
    const std::string overrun = "Item Encoding Protocol not met: ";
    const std::string misplaced = "Data Element Type Protocol not met";
    // The item claims 10 bytes, but the element in it takes 12: 8 of header and 4 of value.
    const std::string shortItem = bytes("FE FF 00 E0 0A 00 00 00") + classUID + endOfSequence;

    // The sequence ends where its item says that it goes on.
    const std::string name = implicitElement({0x0010, 0x0010}, "Doe ");
    // Counts in the sequence's length only what precedes the name. For the counted item that is 8
    // + 12 = 20 bytes, while the item itself claims 24 after its header.
    const auto swallowingName = [&](const std::string& whole) {
        const std::size_t end = whole.find(name);
        return implicitElement(studies, whole.substr(0, end)) + whole.substr(end);
    };

    // Without a bound on nesting, a recursive reader could exhaust its stack on these 100000
    // levels.
    std::string bottomless;
    for (int level = 0; level < 100000; ++level)
        bottomless += open({0x0009, 0x1000}) + open(itemTag);

    const std::pair<std::string, std::string> cases[] = {
        {open(studies) + shortItem, overrun},
        {open({0x0008, 0x1032}) + shortItem, overrun},
        {swallowingName(item(classUID + name)), overrun},
        {swallowingName(openItem(classUID + name)), misplaced},
        {open(studies) + classUID + endOfSequence, misplaced},
        {open(studies) + open(itemTag) + classUID + endOfSequence, misplaced},
        {open(studies) + item(classUID),
         misplaced + ": the file ends inside the value of the element at offset 0x00000000"},
        {bytes("08 00 10 11 20 00 00 00  FE FF 00 E0 18 00 00 00") + classUID, misplaced},
        {bottomless, "Sequences are nested too deeply"},
    };
    // Items that are passed over are read as those that are kept.
    for (const Reading reading : bothReadings)
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_THAT([&] { decoded(cases[i].first, reading); }, test::failsWith(cases[i].second))
                << "case " << i;
}

TEST(SequenceCoding, AFailureInAnItemNamesItsAttributeAndItsSequence) {
    for (const Reading reading : bothReadings)
        EXPECT_THAT(
            [&] {
                // The whole message is compared, so the refused value must not appear in it.
                decoded(implicitElement(studies, item(implicitElement({0x0008, 0x1155}, "secret"))), reading);
            },
            testing::Throws<DVREncodingException>(testing::ResultOf(
                describe, "VR Encoding Protocol not met:unexpected character repertoire "
                          "[(0008,1155) ReferencedSOPInstanceUID in (0008,1110) ReferencedStudySequence]")));
}

TEST(SequenceCoding, ItemsAndListedTextsShareOneLimit) {
    // The texts alone are one short of it.
    const auto withTexts = [](std::size_t limit) {
        // Two items and limit - 1 texts, as limit - 2 backslashes separate one text more than
        // their number, make limit + 1 parts: one too many.
        return implicitElement(studies, item("") + item("")) +
               implicitElement(test::sample::attr::FrameTimeVector.tag, std::string(limit - 2, '\\'));
    };
    EXPECT_THAT([&] { decoded(withTexts(ElementReader::maxParts)); },
                test::failsWith("The data set has too many values and items"));

    // Read only at its top level, a stored image is held to what the server takes from a peer, items passed
    // over included.
    std::string items;
    // Exactly the limit is accepted; the one item added below is the first too many.
    for (std::size_t count = 0; count < ElementReader::maxPartsFromPeer; ++count)
        items += item("");
    EXPECT_NO_THROW(decoded(open(studies) + items + endOfSequence, Reading::TopLevel));
    EXPECT_THAT([&] { decoded(open(studies) + items + item("") + endOfSequence, Reading::TopLevel); },
                test::failsWith("The data set has too many values and items"));
    EXPECT_THAT([&] { decoded(withTexts(ElementReader::maxPartsFromPeer), Reading::TopLevel); },
                test::failsWith("The data set has too many values and items"));
}

} // namespace
} // namespace dicom
