/*
 * Tests retrieval with C-GET from two sides. The first fixture runs the getscu tool against a
 * server on each of two database engines, then compares the files that arrive with the originals.
 * The second plays the receiving peer itself, so that it can choose the status that answers each
 * image and read the counts in the final response. Several tests first make the index and the
 * stored files disagree, so their order of steps matters: change the store, then retrieve.
 */
#include "tests/dicom/net/query/QueryTest.h"
#include "tests/support/Command.h"

namespace {

using namespace test;
using namespace testing;

using Texts = std::vector<std::string>;

// With +L dcmdump prints long values in full; without it a difference late in the pixels would be
// cut off and go unnoticed.
std::string pixelsOf(const std::string& file) {
    return outputOf("dcmdump +L +P PixelData " + file);
}

// Runs each test once per engine.
class Get : public QueryTestOnEngine {
protected:
    /// The UIDs of the images that arrive. Each has to have the pixels of its original.
    Texts get(const std::string& level,
              const Texts& keys,
              const std::string& syntax = "",
              const std::string& status = "Success") const {
        const TemporaryFolder received;
        // The status is matched without its closing parenthesis, so "Warning" or "Refused" fits
        // whatever explanation follows it. The line appears only because of -v.
        EXPECT_THAT(outputOf("TCP_NODELAY=1 " +
                             tool("getscu -v " + syntax + " -od " + received / "" + keyOptions(level, keys))),
                    HasSubstr("Received C-GET Response (" + status));

        Texts uids;
        for (const auto& file : std::filesystem::directory_iterator(received.path())) {
            const std::string name = file.path().filename();
            const std::string& uid = uids.emplace_back(name.substr(name.find('.') + 1));
            EXPECT_TRUE(pixelsOf(file.path()) == pixelsOf(original(uid))) << uid;
        }
        // A directory is listed in no particular order, while the tests compare with ElementsAre.
        std::ranges::sort(uids);
        return uids;
    }

    /// Sends the three images of study 1.1 again, as those of another patient.
    void correctTheFirstStudy() const {
        const std::string files = " " + original("1.1.?.?");
        outputOf("dcmodify -nb -m PatientID=B1 -m PatientName=BOB" + files);
        outputOf("TCP_NODELAY=1 " + tool("storescu -R") + files);
    }
};

INSTANTIATE_TEST_SUITE_P(, Get, Values(Engine::SQLite, Engine::PostgreSQL), PrintToStringParamName());

TEST_P(Get, BringsBackTheImagesBelowEachLevel) {
    EXPECT_THAT(get("PATIENT", {"PatientID=P1"}), ElementsAre("1.1.1.1", "1.1.1.2", "1.1.2.1", "1.2.1.1"));
    // The backslash separates two UIDs in one key, and the images of both studies have to come.
    EXPECT_THAT(get("STUDY", {R"(StudyInstanceUID=1.2\1.4)"}, "+xb"), ElementsAre("1.2.1.1", "1.4.1.1"));
    EXPECT_THAT(get("SERIES", {"PatientID=P1", "SeriesInstanceUID=1.1.1"}),
                ElementsAre("1.1.1.1", "1.1.1.2"));
    EXPECT_THAT(get("IMAGE", {"SOPInstanceUID=1.1.1.2"}), ElementsAre("1.1.1.2"));
    EXPECT_THAT(get("PATIENT", {"PatientName=O'NEIL"}, "+xs"), ElementsAre("1.3.1.1"));
    // The quotes have to stay part of the value: no patient has this ID, so the retrieval succeeds
    // with no images.
    EXPECT_THAT(get("PATIENT", {"PatientID=' OR '1'='1"}), IsEmpty());
}

TEST_P(Get, SendsTheImagesOfThePatientNamedAloneWhateverBytesTheirCharactersHold) {
    using namespace twoByte;
    sendInTwoByteCharacterSets();
    // The empty value before the backslash leaves the default character set in force until an
    // escape sequence switches to the two-byte one.
    const std::string ir87 = "SpecificCharacterSet=\\ISO 2022 IR 87";
    EXPECT_THAT(get("PATIENT", {ir87, "PatientName=" + hirano}), ElementsAre("1.6.1.1"));
    EXPECT_THAT(get("PATIENT", {ir87, "PatientName=" + hiranoFamily + "*"}), ElementsAre("1.6.1.1"));
    EXPECT_THAT(get("STUDY", {ir87, "PatientID=" + natsumeID}), ElementsAre("1.6.1.1"));
    EXPECT_THAT(get("PATIENT", {ir87, "PatientName=" + yamamoto}), ElementsAre("1.4.1.1"));
    EXPECT_THAT(get("PATIENT", {"SpecificCharacterSet=GBK", "PatientName=" + gbkName}, "+xs"),
                ElementsAre("1.3.1.1"));
    // Under a set that names no set of two-byte characters that the key's escape designates, the "?" in 平
    // would match 丙野 too.
    for (const char* characterSet :
         {"ISO 2022 IR 13", "\\ISO 2022 IR 149", "\\ISO 2022 IR 58", "ISO 2022 IR 999"}) {
        EXPECT_THAT(get("PATIENT",
                        {std::string("SpecificCharacterSet=") + characterSet, "PatientName=" + hirano}, "",
                        "Error: DataSetDoesNotMatchSOPClass"),
                    IsEmpty());
        EXPECT_THAT(lastFailure(), HasSubstr("[(0010,0010) PatientsName]"));
    }
}

TEST_P(Get, WithholdsAnImageWhoseFileNoLongerNamesItsPatient) {
    correctTheFirstStudy();
    // The index still lists four images under SMITH, but three files now name BOB. One image sent
    // and three withheld make a warning; in the next retrieval all three are withheld, which makes
    // a refusal.
    EXPECT_THAT(get("PATIENT", {"PatientName=SMITH"}, "", "Warning"), ElementsAre("1.2.1.1"));
    EXPECT_THAT(get("STUDY", {"StudyInstanceUID=1.1"}, "", "Refused"), IsEmpty());
    EXPECT_THAT(lastFailure(), HasSubstr("another patient"));
}

TEST_P(Get, SendsNoFileThatALinkInTheStoreStandsFor) {
    const std::string stored = application.storagePath("1.2.1.1");
    const std::string elsewhere = folder / "elsewhere";
    // The file moves away first, to free its path for the link. The link leads to the right image,
    // and still nothing may be sent.
    std::filesystem::rename(stored, elsewhere);
    std::filesystem::create_symlink(elsewhere, stored);
    EXPECT_THAT(get("STUDY", {"StudyInstanceUID=1.2"}, "", "Refused"), IsEmpty());
    EXPECT_THAT(dicom::logLines(), Contains(HasSubstr(stored + " is not a regular file")));
}

TEST_P(Get, FindsACorrectedStudyUnderItsNewPatientOnlyAfterOneRunOfTheIndexer) {
    correctTheFirstStudy();
    outputOf(indexerIn(folder.path()));

    const auto findStudies = [&](const std::string& key) {
        return outputOf(tool("findscu" + keyOptions("STUDY", {key})));
    };
    // Checking both studies in each answer shows that the corrected one has moved, rather than
    // being listed under both patients.
    EXPECT_THAT(findStudies("PatientName=BOB"), AllOf(HasSubstr("[S1]"), Not(HasSubstr("[S2]"))));
    EXPECT_THAT(findStudies("PatientName=SMITH"), AllOf(HasSubstr("[S2]"), Not(HasSubstr("[S1]"))));
    EXPECT_THAT(get("PATIENT", {"PatientName=BOB"}), ElementsAre("1.1.1.1", "1.1.1.2", "1.1.2.1"));
    EXPECT_THAT(get("PATIENT", {"PatientName=SMITH"}), ElementsAre("1.2.1.1"));
}

// Speaks the protocol message by message over one association, which the successive retrievals of
// a test share.
class GetSubOperations : public QueryTest {
protected:
    /// Status, completed, failed and warnings.
    using Outcome = std::array<int, 4>;

    /// Retrieves a patient, and answers the images that arrive with these statuses in turn.
    Outcome get(std::string_view patientID, const std::vector<std::uint16_t>& answers) {
        // The FIND class serves C-GET too.
        const auto request = getRequest().set(CommandSet::affectedClass, findUID);
        // The reply is either the first image or, if none can be sent, already the final response.
        ReceivedMessage message = peer.ask(1, request, identifier("PATIENT ", patientID));
        // Each answer goes back on the context its image came on, and brings the next message.
        // There must be as many answers as images sent: with one too few, the last message is
        // another store request and the check for 0x8010 fails.
        for (const std::uint16_t answer : answers)
            message = peer.ask(message.contextID, CommandSet::storeResponse(message.command, answer));

        const CommandSet& last = message.command;
        EXPECT_EQ(last.number(CommandSet::commandField), 0x8010);
        return {message.status(), last.number(CommandSet::completed), last.number(CommandSet::failed),
                last.number(CommandSet::warnings)};
    }

    /// It takes uncompressed CT images only.
    Peer peer = associate({.contexts = {{1, findUID}, {3, ctImageUID}}});
};

TEST_F(GetSubOperations, AreCountedByThePeersAnswer) {
    EXPECT_EQ(get("Q*", {0x0000, 0x0000}), (Outcome{0x0000, 2, 0, 0}));
    // One failure beside one success gives 0xB000. Warnings alone give it too, and are not counted
    // as completed; only when every image fails is the status 0xA702.
    EXPECT_EQ(get("Q*", {0xA700, 0x0000}), (Outcome{0xB000, 1, 1, 0}));
    EXPECT_EQ(get("Q*", {0xB007, 0x0001}), (Outcome{0xB000, 0, 0, 2}));
    EXPECT_EQ(get("Q*", {0xC000, 0x0122}), (Outcome{0xA702, 0, 2, 0}));
    EXPECT_EQ(get("P9", {}), (Outcome{0x0000, 0, 0, 0}));
}

TEST_F(GetSubOperations, GoOnAfterAnImageThatCannotBeSent) {
    // A missing file, an MR image without a context, and a JPEG image without one that can carry it.
    std::filesystem::remove(application.storagePath("1.1.1.1"));
    EXPECT_EQ(get("P?", {0x0000, 0x0000}), (Outcome{0xB000, 2, 3, 0}));
    // Each line names the image that could not go, why, and who asked for it.
    const std::string peerText = "; peer \"PEER\" at " + peer.address();
    for (const std::string image : {"image 1.1.2.1, of class 1.2.840.10008.5.1.4.1.1.4 in transfer syntax "
                                    "1.2.840.10008.1.2",
                                    "image 1.3.1.1, of class 1.2.840.10008.5.1.4.1.1.2 in transfer syntax "
                                    "1.2.840.10008.1.2.4.70"})
        EXPECT_THAT(
            dicom::logLines(),
            AllOf(Contains("Exception caught: DTCPContext: no appropriate TS for " + image + peerText),
                  Contains("Exception caught: DTCPContext: error while C-STORE of " + image + peerText)));

    // Taken as a path, this UID leads out of its folder. The image has to fail without being
    // offered to the peer, hence the empty list of answers.
    source.sql("UPDATE IMAGE SET ISOPINSTANCEUID = '../sent/1.4.1.1' WHERE ISOPINSTANCEUID = '1.4.1.1'");
    EXPECT_EQ(get("Q1", {}), (Outcome{0xA702, 0, 1, 0}));

    // Of the same patient, but another image, which the peer would file over its copy of that one.
    std::filesystem::copy_file(application.storagePath("1.2.1.1"), application.storagePath("1.1.1.2"),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(get("P1", {0x0000}), (Outcome{0xB000, 1, 3, 0}));
}

TEST_F(GetSubOperations, EndWithTheAssociation) {
    peer.ask(1, getRequest().set(CommandSet::affectedClass, findUID), identifier("PATIENT ", "P1"));
    // Type 7 is an abort, sent while the first image still waits for its answer. No further image
    // or final response may follow.
    peer.send(pdu(7, std::string(4, '\0')));
    EXPECT_THAT(peer.receiveToTheEnd(), IsEmpty());
}

} // namespace
