/*
 * Checks that a film session reads and writes exactly the bytes that DCMTK's dump2dcm produces,
 * and that assigning one session to another changes only what the source holds. The text dump is
 * turned into a data set through files in the temporary folder, decoded into a session made from
 * the registry's prototype, and then compared as a printed dump and as bytes.
 */
#include "dicom/print/BasicFilmSessionIOD.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/support/Command.h"

namespace dicom {
namespace {

constexpr std::string_view sessionAsText = R"(
(0008,0005) CS [ISO_IR 100]
(2000,0010) IS [2]
(2000,0020) CS [HIGH]
(2000,0030) CS [BLUE FILM]
(2000,0040) CS [PROCESSOR]
(2000,0050) LO [Ward 7]
(2000,0060) IS [4096]
(2000,0500) SQ
(fffe,e000) na
(0008,1150) UI [1.2.840.10008.5.1.1.2]
(0008,1155) UI [1.2.3.1]
(fffe,e00d) na
(fffe,e000) na
(0008,1155) UI [1.2.3.2]
(fffe,e00d) na
(fffe,e0dd) na
)";

// The creation date, creation time and second item's class UID are absent from the text above, and
// so print as a default or blank. SOPInstanceUID is the one passed to sessionFrom.
constexpr std::string_view sessionDump = R"(SpecificCharacterSet:<ISO_IR 100>
InstanceCreationDate:1/Jan/1972
InstanceCreationTime:0:0:0
InstanceCreatorUID:
SOPClassUID:1.2.840.10008.5.1.1.1
SOPInstanceUID:1.2.3
NumberOfCopies:2
PrintPriority:HIGH
MediumType:BLUE FILM
FilmDestination:PROCESSOR
FilmSessionLabel:Ward 7
MemoryAllocation:4096
ReferencedFilmBoxSequence:<ReferencedSOPClassUID:1.2.840.10008.5.1.1.2
ReferencedSOPInstanceUID:1.2.3.1
,ReferencedSOPClassUID:
ReferencedSOPInstanceUID:1.2.3.2
>
)";

class FilmSessionTest : public test::LibraryTest {
protected:
    std::shared_ptr<SOP>
    sessionFrom(const UI& uid, const std::string& dataSet, const TransferSyntax& syntax) {
        auto session = application.registry.prototypeOf(basicFilmSessionUID).createWithInstanceUID(uid);
        EXPECT_TRUE(session->supportsTransferSyntax(syntax.uid));
        test::decode(dataSet, session->content(), syntax);
        return session;
    }

    std::string encodedByDcmtk(std::string_view text, const TransferSyntax& syntax) {
        // Big endian is asked first, because DICOM's big endian syntax has explicit VRs too and
        // would otherwise get +te.
        const std::string option = syntax.bigEndian ? "+tb " : syntax.explicitVR ? "+te " : "+ti ";
        test::writeFile(folder / "text", text);
        test::outputOf("dump2dcm -F -e -g " + option + folder / "text " + folder / "data");
        return test::readFile(folder / "data");
    }
};

TEST_F(FilmSessionTest, ReadsAndWritesTheBytesOfDcmtkInEverySyntax) {
    for (const TransferSyntax* syntax : allTransferSyntaxes) {
        SCOPED_TRACE(syntax->uid);
        const std::string dataSet = encodedByDcmtk(sessionAsText, *syntax);
        const auto session = sessionFrom("1.2.3", dataSet, *syntax);
        EXPECT_EQ(session->toString(), sessionDump);
        // The text has no SOP class or instance UID, so encoding must leave both out even though
        // the dump above prints them.
        EXPECT_EQ(test::encode(session->content(), *syntax), dataSet);
    }
}

TEST_F(FilmSessionTest, TakesFromAModificationListOnlyWhatItHolds) {
    const TransferSyntax& syntax = ImplicitVRLittleEndian::syntax;
    const auto session = sessionFrom("1.2.3", encodedByDcmtk(sessionAsText, syntax), syntax);
    // The value is padded to an even length, as DICOM requires; the space is gone in the dump. The
    // source's UID 9.9 must not replace 1.2.3 either.
    session->assign(*sessionFrom("9.9", test::implicitElement({0x2000, 0x0020}, "LOW "), syntax));

    std::string expected(sessionDump);
    EXPECT_EQ(session->toString(), expected.replace(expected.find("HIGH"), 4, "LOW"));
}

} // namespace
} // namespace dicom
