/*
 * Lets many peers store, find and retrieve over the network at once, while the main thread keeps
 * opening the same stored files as the viewer does. Each peer writes instances of its own and also
 * overwrites two shared ones. A version carries its peer's number throughout, so a reader can tell
 * from the bytes alone whether it got one whole version. Which peer wrote a shared instance last
 * is left open; only a mixture or a part counts as a failure.
 */
#include "tests/dicom/net/query/QueryTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"
#include "tests/viewer/support/WithoutDisplay.h"
#include "viewer/documents/CDicomImageTestDoc.h"

#include <future>

namespace test {
namespace {

using namespace dicom;

// A peer's number is read back from a single char of the pixel data, so numbers have to stay below
// 128.
constexpr int peerCount = 16;
constexpr int rounds = 5;
/// An image of this side takes several PDUs.
constexpr int side = 128;

// DICOM wants the ids of presentation contexts to be odd.
constexpr int storeContext = 1;
constexpr int findContext = 3;
constexpr int getContext = 5;
constexpr std::uint16_t pending = 0xFF00;

/// The instances that every peer stores, and that all of them retrieve.
const std::array<std::string, 2> sharedUIDs{"1.9.1", "1.9.2"};

std::string ownUID(int peer, int round) {
    return "1.8." + std::to_string(peer) + "." + std::to_string(round);
}

/// A peer's version of an instance has that peer's number in its header and in every pixel.
std::string versionOf(const std::string& uid, int peer) {
    const auto image = SampleImage{.instanceUID = uid, .rows = side, .columns = side}.make();
    image->content().set(attr::PatientID, "BUSY");
    image->content().set(attr::StudyInstanceUID, "1.7");
    image->content().set(attr::SeriesInstanceUID, "1.7.1");
    image->content().set(attr::ImageNumber, intToString(peer));
    std::ranges::fill(image->content().get(attr::PixelData).words, peer);
    return encode(image->content(), ImplicitVRLittleEndian::syntax);
}

/// Whether the bytes end with one peer's version, and not with a mixture or a part.
bool endsWithAVersionOf(const std::string& uid, std::string_view bytes) {
    // The pixels come last, as 16-bit words with the low byte first, so the last byte but one is
    // the peer's number: peer 5 ends with 05 00. The whole version is then built anew from that
    // number and compared. Only the end is compared, because a stored file has a header of its own
    // in front.
    return bytes.size() > 2 && bytes.ends_with(versionOf(uid, bytes[bytes.size() - 2]));
}

class BusyDay : public QueryTest {
protected:
    BusyDay() {
        // The shared instances have to be stored and indexed before any peer starts, or its first
        // query would find no patient.
        Peer peer = associate(everything);
        for (const std::string& uid : sharedUIDs)
            store(peer, uid, 0);
        outputOf(indexerIn(folder.path()));
    }

    static void store(Peer& peer, const std::string& uid, int number) {
        const auto request = CommandSet::storeRequest(ctImageUID, uid);
        EXPECT_EQ(peer.ask(storeContext, request, versionOf(uid, number)).status(), 0) << uid;
    }

    static void find(Peer& peer) {
        // All instances belong to one patient, so a single pending match comes first and the final
        // status follows.
        EXPECT_EQ(peer.ask(findContext, findRequest(), identifier("PATIENT ", "BUSY")).status(), pending);
        EXPECT_EQ(peer.receiveMessage().status(), 0);
    }

    static void retrieve(Peer& peer) {
        ReceivedMessage message = peer.ask(getContext, getRequest(), identifier("PATIENT ", "BUSY"));
        // The instances of a C-GET arrive as store requests on the same association. Each has to
        // be answered before the next message is read; the first message on another context is the
        // final response.
        while (message.contextID == storeContext) {
            EXPECT_TRUE(
                endsWithAVersionOf(message.command.uid(CommandSet::affectedInstance), message.dataSet));
            message = peer.ask(storeContext, CommandSet::storeResponse(message.command, 0));
        }
        EXPECT_EQ(message.status(), 0);
        // Only the shared instances count: the peers' own are stored after the indexer ran.
        EXPECT_EQ(message.command.number(CommandSet::completed), sharedUIDs.size());
    }

    void work(int number) const {
        for (int round = 0; round < rounds; ++round) {
            Peer peer = associate(everything);
            store(peer, ownUID(number, round), number);
            // Peer 3 overwrites the second shared instance in round 0 and the first in round 1, so
            // in a given round half of the peers compete for each.
            store(peer, sharedUIDs[(number + round) % sharedUIDs.size()], number);
            find(peer);
            retrieve(peer);
        }
    }

    void view(const std::string& uid) const {
        viewer::CDicomImageTestDoc document;
        document.OnOpenDocument(application.storagePath(uid));
        // All pixels of a version are equal, so differing first and last pixels would mean a
        // mixture.
        EXPECT_EQ(document.sourceValue({0, 0}), document.sourceValue({side - 1, side - 1}));
    }

    const AssociateRequest everything{
        .contexts = {{storeContext, ctImageUID}, {findContext, findUID}, {getContext, getUID}}};
};

TEST_F(BusyDay, ConcurrentPeersAndTheViewerMeetOnlyWholeImages) {
    startQtWithoutDisplay();
    std::vector<std::future<void>> peers;
    // Without launch::async a task could be deferred until get(), and the loop below would never
    // see it ready.
    for (int number = 0; number < peerCount; ++number)
        peers.push_back(std::async(std::launch::async, [this, number] { work(number); }));

    for (auto& peer : peers) {
        do {
            for (const std::string& uid : sharedUIDs)
                view(uid);
        } while (peer.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        // get() throws again here what a peer's thread threw.
        peer.get();
    }

    for (const std::string& uid : sharedUIDs)
        EXPECT_TRUE(endsWithAVersionOf(uid, readFile(application.storagePath(uid)))) << uid;
    for (int number = 0; number < peerCount; ++number)
        for (int round = 0; round < rounds; ++round) {
            // An instance of a peer's own has one writer, so its exact version is known.
            const std::string uid = ownUID(number, round);
            EXPECT_TRUE(readFile(application.storagePath(uid)).ends_with(versionOf(uid, number))) << uid;
        }
    application.listenerThread.reset();
    EXPECT_EQ(application.pool.used(), 0U);
}

} // namespace
} // namespace test
