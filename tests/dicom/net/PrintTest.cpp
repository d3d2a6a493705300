/*
 * Exercises film sessions over the network: creating them, setting their attributes, acting on
 * them and losing them when their association ends. Requests go through a Peer, and the tests then
 * look straight into the application's object pool and at its files to see what was kept. A
 * session belongs to the association that made it, lives in memory or in a moved-out file, and
 * must answer alike from both. Several tests lower the pool's memory limit to force that move or a
 * refusal. Images stored in the same pool serve as the contrast, as they outlive the association.
 */
#include "dicom/net/association/FilmSessions.h"
#include "dicom/print/BasicFilmSessionIOD.h"
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"

#include <sstream>

namespace test {
namespace {

using namespace dicom;

constexpr int sessionContext = 1;
constexpr int imageContext = 3;

// The elements are written in explicit VR little endian, the one syntax proposed for the session
// context. Tags must ascend within a data set, so these strings are joined in the order otherUIDs,
// threeCopies, onPaper; another order is refused.
const std::string threeCopies = bytes("00 20 10 00 'IS' 02 00 '3 '");
const std::string onPaper = bytes("00 20 30 00 'CS' 06 00 'PAPER '");
const std::string otherUIDs = bytes("08 00 16 00 'UI' 04 00 '9.8' 00 08 00 18 00 'UI' 04 00 '9.9' 00");

CommandSet nCreate(std::string_view sopClass = basicFilmSessionUID) {
    return CommandSet::request(0x0140, sopClass);
}

// The command announces a data set, so a caller has to pass one to ask(). An N-CREATE or N-ACTION
// carries one only where the caller adds withDataSet().
CommandSet nSet(std::string_view instance, std::string_view sopClass = basicFilmSessionUID) {
    return CommandSet::request(0x0120, sopClass).set(CommandSet::requestedInstance, instance).withDataSet();
}

CommandSet nAction(std::string_view instance, std::string_view sopClass = basicFilmSessionUID) {
    return CommandSet::request(0x0130, sopClass)
        .set(CommandSet::requestedInstance, instance)
        .set(CommandSet::actionType, 1);
}

/// A Referenced Film Box Sequence of empty items, which hold many times in memory what they take to send.
std::string filmBoxes(std::size_t count) {
    // The sequence has an undefined length and so needs the delimiter at its end, while each item
    // is 8 bytes with a length of zero. For 2,000 items that makes 12 + 16,000 + 8 = 16,020 bytes
    // to send.
    std::string sequence = bytes("00 20 00 05 'SQ' 00 00 FF FF FF FF");
    for (std::size_t item = 0; item < count; ++item)
        sequence += bytes("FE FF 00 E0 00 00 00 00");
    return sequence + bytes("FE FF DD E0 00 00 00 00");
}

/// The UIDs that this thread's next few new UIDs would be, in this second or the next, after `drawn`.
std::vector<std::string> nextUIDs(const std::string& drawn, std::string prefix) {
    // The dot is put back below, so a prefix gives the same result with or without one at its end.
    if (prefix.ends_with('.'))
        prefix.pop_back();
    std::vector<std::string> parts;
    std::istringstream rest(drawn.substr(prefix.size() + 1));
    for (std::string part; std::getline(rest, part, '.');)
        parts.push_back(part);
    // What follows the prefix is read as thread, second and, if present, a counter; a UID without
    // a counter counts as 0. If fewer than two parts follow, at() throws instead of producing
    // useless guesses.
    const std::string thread = prefix + "." + parts.at(0) + ".";
    const long second = std::stol(parts.at(1));
    const int counter = parts.size() > 2 ? std::stoi(parts[2]) : 0;

    // After a drawn "P.5.1000.2" the result is P.5.1001, then P.5.1000.3 to P.5.1000.6 and
    // P.5.1001.1 to P.5.1001.4, nine UIDs in all. The next second starts without a counter, which
    // is why the bare form is among them.
    constexpr int guesses = 4;
    std::vector<std::string> uids{thread + std::to_string(second + 1)};
    for (int step = 1; step <= guesses; ++step) {
        uids.push_back(thread + std::to_string(second) + "." + std::to_string(counter + step));
        uids.push_back(thread + std::to_string(second + 1) + "." + std::to_string(step));
    }
    return uids;
}

// The image context leaves the syntax at the default, which is why data sets for it are built with
// implicitElement, while those for the session context are in explicit VR.
const AssociateRequest printAndStorage{
    .contexts = {{sessionContext, basicFilmSessionUID, {ExplicitVRLittleEndian::uid}},
                 {imageContext, ctImageUID}}};

class PrintServices : public ServerTest {
protected:
    /// The UID of a new film session that holds `attributes`.
    static std::string createSession(Peer& creator, std::string_view attributes = threeCopies) {
        // The UID is taken from the answer, as the server chooses it. If the creation fails, the
        // check reports it but the test goes on.
        const auto created = creator.ask(sessionContext, nCreate().withDataSet(), attributes);
        EXPECT_EQ(created.status(), 0);
        return created.command.uid(CommandSet::affectedInstance);
    }

    /// Ends the association with a release, and waits until the server has closed.
    static void release(Peer& peer) {
        // Sessions leave the pool when their association ends. Waiting for the close lets a test
        // look at the pool and its files as soon as this returns.
        peer.send(pdu(5, bytes("00 00 00 00")));
        EXPECT_THAT(peer.receiveToTheEnd(), testing::ElementsAre(6));
    }

    /// Moves every kept instance out to its file, as loading a stored image does while there is no room.
    void makeRoom() {
        SampleImage().writeTo(application.storagePath(storedImage));
        application.pool.registerStoredFile(storedImage);
        // With a limit of 0, loading the image pushes the sessions out of memory. The old limit is
        // put back afterwards, so that sessions created later can stay in memory again.
        const std::uint64_t limit = std::exchange(application.pool.memoryLimit, 0);
        application.pool.get(storedImage);
        application.pool.memoryLimit = limit;
    }

    const UI storedImage = "1.2.3.4.5";
    Peer peer = associate(printAndStorage);
};

TEST_F(PrintServices, CreateASessionAndSetItsAttributesButNotItsUIDs) {
    // The peer proposes an instance UID in the command and other UIDs in the data set. The session
    // must follow neither: its UID starts with the server's own prefix, and its class stays that
    // of a film session.
    const auto created =
        peer.ask(sessionContext, nCreate().set(CommandSet::affectedInstance, "9.7").withDataSet(),
                 otherUIDs + threeCopies);
    ASSERT_EQ(created.status(), 0);
    EXPECT_EQ(created.command.number(CommandSet::commandField), 0x8140);
    EXPECT_EQ(created.command.uid(CommandSet::affectedClass), basicFilmSessionUID);
    const std::string uid = created.command.uid(CommandSet::affectedInstance);
    EXPECT_THAT(uid, testing::StartsWith(application.uidPrefix));

    const auto changed = peer.ask(sessionContext, nSet(uid), otherUIDs + onPaper);
    EXPECT_EQ(changed.status(), 0);
    EXPECT_EQ(changed.command.number(CommandSet::commandField), 0x8120);

    const auto session = std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(uid));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getNumberOfCopies().text, "3");
    EXPECT_EQ(session->getMediumType().text, "PAPER");
    EXPECT_EQ(session->getSOPClassUID().text, basicFilmSessionUID);
    EXPECT_EQ(session->getSOPInstanceUID().text, uid);
    // After the change the pool must count the session at its present size and only once, not the
    // old and the new state together.
    EXPECT_EQ(application.pool.used(), ObjectPool::sizeOf(*application.pool.get(uid)));
}

TEST_F(PrintServices, CreateWithoutADataSetAndAcknowledgeAnActionWithOne) {
    const auto created = peer.ask(sessionContext, nCreate());
    const std::string uid = created.command.uid(CommandSet::affectedInstance);
    EXPECT_TRUE(application.pool.contains(uid));

    // The action has no use for the data set, but it must be read all the same; the creation that
    // follows succeeds only if the stream is still in step.
    const auto answer = peer.ask(sessionContext, nAction(uid).withDataSet(), threeCopies);
    EXPECT_EQ(answer.status(), 0);
    EXPECT_EQ(answer.command.number(CommandSet::commandField), 0x8130);
    EXPECT_EQ(peer.ask(sessionContext, nCreate()).status(), 0);
}

TEST_F(PrintServices, RefuseWithTheStatusThatSaysWhyAndLeaveStoredImagesAlone) {
    // The image is registered by its file alone and has not been loaded, so the pool starts with
    // no memory in use.
    const UI image = "1.2.3.4.5";
    SampleImage().writeTo(application.storagePath(image));
    application.pool.registerStoredFile(image);
    const std::string otherPatient = implicitElement(attr::PatientID.tag, "P2");

    // The statuses fall into three groups. A class that does not offer the operation, or is
    // unknown, gives 0x0122. An instance that is missing, or is not a film session, gives 0x0112.
    // A data set that cannot be read gives 0x0110.
    EXPECT_EQ(peer.ask(imageContext, nSet(image.text, ctImageUID), otherPatient).status(), 0x0122);
    EXPECT_EQ(peer.ask(imageContext, nCreate(ctImageUID)).status(), 0x0122);
    EXPECT_EQ(peer.ask(sessionContext, nCreate("1.2.3")).status(), 0x0122);
    EXPECT_EQ(peer.ask(sessionContext, nSet(image.text), onPaper).status(), 0x0112);
    // The element announces 6 bytes of value after its 8-byte header, and the cut at 10 leaves
    // only 2 of them.
    EXPECT_EQ(peer.ask(sessionContext, nCreate().withDataSet(), onPaper.substr(0, 10)).status(), 0x0110);
    // The first data set puts (2000,0030) before (2000,0010) and the second repeats (2000,0010).
    // Both are reported at the same element.
    for (const std::string& outOfOrder : {onPaper + threeCopies, threeCopies + threeCopies}) {
        EXPECT_EQ(peer.ask(sessionContext, nCreate().withDataSet(), outOfOrder).status(), 0x0110);
        EXPECT_THAT(lastFailure(),
                    testing::HasSubstr("out of order or repeated [(2000,0010) NumberOfCopies]"));
    }
    // One item more than the limit for parts from a peer has to be enough for a refusal.
    const std::string tooManyFilmBoxes = filmBoxes(ElementReader::maxPartsFromPeer + 1);
    EXPECT_EQ(peer.ask(sessionContext, nCreate().withDataSet(), tooManyFilmBoxes).status(), 0x0110);
    EXPECT_EQ(peer.ask(sessionContext, nSet("1.9"), onPaper).status(), 0x0112);
    EXPECT_THAT(lastFailure(), testing::StartsWith("Pointer Dereference:"));
    EXPECT_EQ(peer.ask(sessionContext, nAction("1.9")).status(), 0x0112);
    EXPECT_EQ(peer.ask(sessionContext, nAction(image.text)).status(), 0x0112);

    // None of the refused creations may leave anything behind. This is checked before the image is
    // fetched on the next line, as that reads it from its file.
    EXPECT_EQ(application.pool.used(), 0U);
    EXPECT_EQ(application.pool.get(image)->content().get(attr::PatientID).text, "P1");
}

TEST_F(PrintServices, ZerosEndADataSetAndWhatFollowsThemIsRefused) {
    const std::string one = bytes("00 20 10 00 'IS' 02 00 '1 '");
    const std::string zeros(8, '\0');
    // The first element takes 10 bytes, so the zeros start at offset 0x0A. They and the 14 bytes
    // of the element behind them make up the 22 bytes in the message.
    EXPECT_EQ(peer.ask(sessionContext, nCreate().withDataSet(), one + zeros + onPaper).status(), 0x0110);
    EXPECT_THAT(lastFailure(),
                testing::HasSubstr("the data set ends inside an element at offset 0x0000000A, or holds 22 "
                                   "bytes after its last element"));
    EXPECT_EQ(application.pool.used(), 0U);

    // Zeros with nothing behind them are accepted as padding, so this creation succeeds.
    const std::string uid = createSession(peer, one + onPaper + zeros);
    EXPECT_EQ(peer.ask(sessionContext, nSet(uid), threeCopies + zeros + onPaper).status(), 0x0110);
    const auto session = std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(uid));
    // The refused data set began with a readable copy count of 3. That the session still says 1
    // shows that nothing is applied until the whole data set has been read.
    EXPECT_EQ(session->getNumberOfCopies().text, "1");
}

TEST_F(PrintServices, OnlyTheAssociationThatMadeASessionMayChangeIt) {
    const std::string uid = createSession(peer);
    const std::uint64_t usedBySession = application.pool.used();

    Peer stranger = associate(printAndStorage);
    // The stranger knows the right UID and still gets the status for an instance that does not
    // exist, so the answer does not reveal that another association has it.
    EXPECT_EQ(stranger.ask(sessionContext, nSet(uid), onPaper).status(), 0x0112);
    EXPECT_EQ(lastFailure(), "Pointer Dereference:SOP Instance not present");
    EXPECT_EQ(stranger.ask(sessionContext, nAction(uid)).status(), 0x0112);
    EXPECT_EQ(application.pool.used(), usedBySession);
    const std::string strangersOwn = createSession(stranger);
    EXPECT_EQ(stranger.ask(sessionContext, nSet(strangersOwn), onPaper).status(), 0);
    // The rule holds the other way round too: the first association cannot change the stranger's
    // session.
    EXPECT_EQ(peer.ask(sessionContext, nSet(strangersOwn), onPaper).status(), 0x0112);

    EXPECT_EQ(peer.ask(sessionContext, nSet(uid), onPaper).status(), 0);
    EXPECT_EQ(peer.ask(sessionContext, nAction(uid)).status(), 0);
    const auto session = std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(uid));
    EXPECT_EQ(session->getNumberOfCopies().text, "3");
    EXPECT_EQ(session->getMediumType().text, "PAPER");
}

TEST_F(PrintServices, ASessionLeavesThePoolWhenItsAssociationEndsInAnyWay) {
    // Each ending reads until the server closes, so that the server has dealt with the end of the
    // association before the pool is examined.
    const std::pair<std::string, std::function<void(Peer&)>> endings[] = {
        {"released", release},
        {"aborted",
         [](Peer& peer) {
             peer.send(pdu(7, bytes("00 00 00 00")));
             peer.receiveToTheEnd();
         }},
        {"broken off",
         [](Peer& peer) {
             peer.endSending();
             peer.receiveToTheEnd();
         }},
    };
    for (const auto& [ending, end] : endings) {
        Peer creator = associate(printAndStorage);
        const std::string uid = createSession(creator);
        EXPECT_TRUE(application.pool.contains(uid)) << ending;
        end(creator);
        EXPECT_FALSE(application.pool.contains(uid)) << ending;
        // The fixture's own association is still open here, but it has made no session, so the
        // pool must be empty.
        EXPECT_EQ(application.pool.used(), 0U) << ending;
    }
}

TEST_F(PrintServices, ASessionThatWasMovedOutLeavesItsFileButAStoredImageStays) {
    const std::string uid = createSession(peer);
    makeRoom();
    EXPECT_TRUE(std::filesystem::exists(application.movedOutPath(uid)));
    // Both requests concern a session that is now in its file, and neither may answer differently
    // for that.
    EXPECT_EQ(peer.ask(sessionContext, nAction(uid)).status(), 0);
    EXPECT_EQ(peer.ask(sessionContext, nSet(uid), onPaper).status(), 0);

    release(peer);
    EXPECT_FALSE(std::filesystem::exists(application.movedOutPath(uid)));
    EXPECT_FALSE(application.pool.contains(uid));
    // One entry remains in the folder, the file of the stored image, so the session has left
    // nothing else there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(application.storageDir), {}), 1);
    EXPECT_EQ(application.pool.get(storedImage)->content().get(attr::PatientID).text, "P1");
}

TEST_F(PrintServices, OneAssociationsSessionsAreMovedOutToStayWithinTheLimitAndStillAnswer) {
    constexpr int sessions = 6;
    constexpr std::size_t itemsEach = 2'000;
    const std::string manyFilmBoxes = filmBoxes(itemsEach);
    const std::string first = createSession(peer, manyFilmBoxes);
    const std::uint64_t usedBySession = application.pool.used();
    // There is room for three sessions of this size. Creating six therefore has to move earlier
    // ones out, and the limit must hold after each creation, not only at the end.
    application.pool.memoryLimit = 3 * usedBySession;
    for (int session = 1; session < sessions; ++session) {
        createSession(peer, manyFilmBoxes);
        EXPECT_LE(application.pool.used(), application.pool.memoryLimit);
    }

    EXPECT_TRUE(std::filesystem::exists(application.movedOutPath(first)));
    EXPECT_EQ(peer.ask(sessionContext, nAction(first)).status(), 0);
    EXPECT_EQ(peer.ask(sessionContext, nSet(first), onPaper).status(), 0);
    EXPECT_LE(application.pool.used(), application.pool.memoryLimit);
    const auto session = std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(first));
    EXPECT_EQ(session->getMediumType().text, "PAPER");
    // The full count shows that the film boxes survived both the move to the file and the later
    // change to another attribute.
    EXPECT_EQ(session->getReferencedFilmBoxSequence().size(), itemsEach);
}

TEST_F(PrintServices, WithoutRoomInMemoryASessionGoesStraightToItsFileAndStillAnswers) {
    // With a limit of 0 nothing can stay in memory, so the file has to exist as soon as the
    // creation is answered. The change that follows must not leave the session in memory either.
    application.pool.memoryLimit = 0;
    const std::string uid = createSession(peer);
    EXPECT_TRUE(std::filesystem::exists(application.movedOutPath(uid)));
    EXPECT_EQ(peer.ask(sessionContext, nSet(uid), onPaper).status(), 0);
    EXPECT_EQ(peer.ask(sessionContext, nAction(uid)).status(), 0);
    EXPECT_EQ(application.pool.used(), 0U);
    const auto session = std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(uid));
    EXPECT_EQ(session->getNumberOfCopies().text, "3");
    EXPECT_EQ(session->getMediumType().text, "PAPER");
}

TEST_F(PrintServices, ASessionThatAnNSetMakesGrowPastTheLimitMovesOthersOut) {
    constexpr std::size_t itemsEach = 2'000;
    // This session starts with a copy count only, so the N-SET below is what gives it its 2,000
    // items.
    const std::string grown = createSession(peer);
    const std::string other = createSession(peer, filmBoxes(itemsEach));
    application.pool.memoryLimit = application.pool.used() + 3 * (application.pool.used() / 2);

    EXPECT_EQ(peer.ask(sessionContext, nSet(grown), filmBoxes(itemsEach)).status(), 0);
    EXPECT_TRUE(std::filesystem::exists(application.movedOutPath(other)));
    EXPECT_LE(application.pool.used(), application.pool.memoryLimit);
    const auto session = std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(grown));
    EXPECT_EQ(session->getReferencedFilmBoxSequence().size(), itemsEach);
}

TEST_F(PrintServices, WhereNoRoomCanBeMadeRefuseWhatWouldPassTheLimitChangingNothingUntilTheAssociationEnds) {
    const std::string manyFilmBoxes = filmBoxes(2'000);
    // The first session is large and the second small. The second has no film boxes, so a refused
    // N-SET that had changed something would show in its count.
    const std::array sessions{createSession(peer, manyFilmBoxes), createSession(peer)};
    // A folder in the place of the file makes it impossible to write the session out. With the
    // limit set to what is already in use, there is then no way left to make room.
    for (const std::string& uid : sessions)
        std::filesystem::create_directory(application.movedOutPath(uid));
    application.pool.memoryLimit = application.pool.used();
    const std::uint64_t used = application.pool.used();

    const auto linesWith = [](const std::string& text) {
        return std::ranges::count_if(logLines(),
                                     [&](const auto& line) { return line.find(text) != std::string::npos; });
    };
    // Only the growth of this count is compared below, so that lines logged earlier do not matter.
    const auto refusedBefore = linesWith("no room");
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        EXPECT_EQ(peer.ask(sessionContext, nCreate().withDataSet(), manyFilmBoxes).status(), 0x0213);
        EXPECT_EQ(peer.ask(sessionContext, nSet(sessions[1]), manyFilmBoxes).status(), 0x0213);
    }
    EXPECT_EQ(application.pool.used(), used);
    EXPECT_EQ(std::dynamic_pointer_cast<BasicFilmSessionIOD>(application.pool.get(sessions[1]))
                  ->getReferencedFilmBoxSequence()
                  .size(),
              0U);
    // Each try would write the same files in vain, and each refusal is one line.
    for (const std::string& uid : sessions)
        EXPECT_EQ(linesWith(application.movedOutPath(uid) + ":"), 1);
    EXPECT_EQ(linesWith("no room") - refusedBefore, 2 * attempts);

    // The end of the association frees the memory of its sessions, so under the same limit another
    // association can create one as large as the first.
    release(peer);
    Peer next = associate(printAndStorage);
    createSession(next, manyFilmBoxes);
}

using FilmSessionList = LibraryTest;

TEST_F(FilmSessionList, ASessionThatThePoolRefusesLeavesNothingBehind) {
    // No server is involved here. The test drives FilmSessions directly, and so can see both its
    // list and the pool after a failure.
    const SOP& prototype = application.registry.prototypeOf(basicFilmSessionUID);
    FilmSessions sessions;
    const UI kept = application.pool.newUID();
    // This session is kept while there is still room, as a contrast to the refused one: it must
    // stay in the list when the second attempt fails.
    sessions.keep(kept, prototype.createWithInstanceUID(kept), {});

    // Without room in memory, and with a folder where its file would go, it cannot be kept.
    application.pool.memoryLimit = 0;
    const UI refused = application.pool.newUID();
    std::filesystem::create_directory(application.movedOutPath(refused));
    // The exception must leave list and pool in agreement. An entry in only one of them would mean
    // a session that nobody removes or one that cannot be found.
    EXPECT_THROW(sessions.keep(refused, prototype.createWithInstanceUID(refused), {}), DNoRoomException);
    EXPECT_EQ(sessions.size(), 1U);
    EXPECT_FALSE(application.pool.contains(refused));

    // Ending the list also takes its sessions out of the pool, which is how they disappear with
    // their association.
    sessions.end();
    EXPECT_EQ(sessions.size(), 0U);
    EXPECT_FALSE(application.pool.contains(kept));
}

TEST_F(PrintServices, ASessionNeverGetsAStoredImagesUIDAndLeavesWithItsAssociation) {
    const std::string seen = createSession(peer);
    // The images are stored under the UIDs that the server would draw next, over the same
    // association as the sessions. The guesses cover the current second and the next, as the clock
    // may move on in between.
    const auto guessed = nextUIDs(seen, application.uidPrefix);
    for (const std::string& uid : guessed) {
        const auto image = withEmptyReferences({.instanceUID = UI(uid)}, 0);
        ASSERT_EQ(peer.ask(imageContext, CommandSet::storeRequest(ctImageUID, uid), image).status(), 0);
    }

    const std::string next = createSession(peer);
    // The new session has to pass over UIDs that are taken by stored images, or removing it at the
    // end would hit an image.
    EXPECT_THAT(guessed, testing::Not(testing::Contains(next)));
    release(peer);
    EXPECT_FALSE(application.pool.contains(next));
    // Memory use is checked before the loop, which fetches the images again from the pool.
    EXPECT_EQ(application.pool.used(), 0U);
    for (const std::string& uid : guessed)
        EXPECT_EQ(application.pool.get(uid)->getSOPClassUID().text, ctImageUID) << uid;
}

TEST_F(PrintServices, AnImageUnderALiveSessionsUIDIsRefusedAndTheSessionStaysWhole) {
    // The order matters: makeRoom() moves out whatever session is in the pool, so the one that is
    // to stay in memory is created after it.
    const std::string movedOut = createSession(peer);
    makeRoom();
    const std::string inMemory = createSession(peer);
    Peer stranger = associate(printAndStorage);
    const auto storeUnder = [&](const std::string& uid) {
        const auto image = withEmptyReferences({.instanceUID = UI(uid)}, 0);
        return stranger.ask(imageContext, CommandSet::storeRequest(ctImageUID, uid), image).status();
    };

    for (const std::string& uid : {movedOut, inMemory}) {
        // The refusal has to come before anything is written, so no file may appear under the
        // image's path, and the session must still accept a change and keep its class.
        EXPECT_EQ(storeUnder(uid), 0x0111) << uid;
        EXPECT_FALSE(std::filesystem::exists(application.storagePath(uid))) << uid;
        EXPECT_EQ(peer.ask(sessionContext, nSet(uid), onPaper).status(), 0) << uid;
        EXPECT_EQ(application.pool.get(uid)->getSOPClassUID().text, basicFilmSessionUID) << uid;
    }

    // Once the association has ended, the same UIDs are free. That the images are now accepted
    // shows that only the live sessions stood in their way.
    release(peer);
    for (const std::string& uid : {movedOut, inMemory}) {
        EXPECT_EQ(storeUnder(uid), 0) << uid;
        EXPECT_EQ(application.pool.get(uid)->getSOPClassUID().text, ctImageUID) << uid;
    }
}

} // namespace
} // namespace test
