/*
 * Tests sendStore of DTCPContext, the sending side of a store, against a peer that the test plays
 * itself over a socket pair. A test first calls establish, which negotiates the contexts and
 * leaves the connection ready for messages. It then calls transfer, which runs the sending aside
 * while the test reads the request and answers it, or queues an unexpected message before sending.
 * The checks look at the request as the peer got it, the status returned, the logged failure and
 * whether the association stays usable.
 */
#include "dicom/net/association/DTCPContext.h"
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"

#include <future>

namespace test {
namespace {

using namespace dicom;
using testing::Each;
using testing::Le;
using testing::SizeIs;

/// An association over a socket pair, with the server's side in the test's hands.
class SendStore : public LibraryTest {
protected:
    // The request must lie in the socket before onServerReceive reads it. Taking the answer off
    // afterwards lets the next read by the peer begin with a store request.
    void establish(const AssociateRequest& request) {
        application.ownAETitle = serverTitle;
        peer.send(request.bytes());
        context.onServerReceive();
        peer.receivePdu();
    }

    /// Sends the image, and has the peer answer with the status.
    ReceivedMessage transfer(const SOP& instance, std::uint16_t status = 0) {
        // sendStore returns only when the peer has answered, so it cannot share a thread with the
        // reading and answering below.
        auto outcome = std::async([&] { return context.sendStore(instance); });
        ReceivedMessage request = peer.receiveMessage();
        peer.sendMessage(request.contextID, CommandSet::storeResponse(request.command, status));
        // Getting the outcome also rethrows whatever sendStore threw.
        EXPECT_EQ(outcome.get(), Status{status});
        return request;
    }

    // The order of these members matters: the pair must exist before its ends go to the peer and
    // the socket, and the context is built on the socket and the settings.
    std::pair<platform::Socket, platform::Socket> ends = platform::Socket::pair();
    Peer peer{std::move(ends.first)};
    CCustomSocket socket{ends.second};
    ServerSettings settings;
    DTCPContext context{socket, settings};
    const std::shared_ptr<SOP> image = SampleImage{.rows = 200, .columns = 300}.make();
};

// Context 1 is for another class, and 3 would need the plain image compressed, which leaves 201.
// Messages are numbered from 0 within the association, and a failure status such as 0xA700 is
// returned, not thrown.
TEST_F(SendStore, UsesAContextThatCanCarryTheImageAndReturnsThePeersStatus) {
    establish({.contexts = {{1, verificationUID},
                            {3, ctImageUID, {JPEGLosslessNHFOP14::uid}},
                            {201, ctImageUID, {ExplicitVRBigEndian::uid}}}});

    const ReceivedMessage first = transfer(*image);
    EXPECT_EQ(first.contextID, 201);
    EXPECT_EQ(first.command.values, CommandSet::storeRequest(ctImageUID, "1.2.3.4.5")
                                        .set(CommandSet::messageID, 0)
                                        .set(CommandSet::dataSetType, 0xFFFF)
                                        .values);
    EXPECT_TRUE(first.dataSet == encode(image->content(), ExplicitVRBigEndian::syntax));

    EXPECT_EQ(transfer(*image, 0xA700).command.number(CommandSet::messageID), 1);
}

// The association offers CT alone, so the MR image has no context. That failure throws but leaves
// the association usable for the next image.
TEST_F(SendStore, GoesOnAfterAnImageWithoutAContextOrACancel) {
    establish({.contexts = {{1, ctImageUID}}});
    const auto other = SampleImage{.imageClass = ImageClass::MR, .instanceUID = "1.9"}.make();
    const std::string named =
        "image 1.9, of class 1.2.840.10008.5.1.4.1.1.4 in transfer syntax 1.2.840.10008.1.2";
    EXPECT_THAT([&] { context.sendStore(*other); },
                failsWith("DTCPContext: error while C-STORE of " + named));
    EXPECT_EQ(lastFailure(), "DTCPContext: no appropriate TS for " + named);

    // The cancel is already waiting when the transfer starts, so sendStore has to pass over it to
    // reach the response.
    peer.sendMessage(1, CommandSet::request(0x0FFF, ctImageUID));
    transfer(*image);
    EXPECT_TRUE(context.isUsable());
}

TEST_F(SendStore, GivesUpTheAssociationIfThePeerAnswersWithSomethingElse) {
    establish({.contexts = {{1, ctImageUID}}});
    // The echo request is queued beforehand and gets read where a store response is due, so
    // sendStore can run on the test's own thread.
    peer.sendMessage(1, CommandSet::echoRequest());
    EXPECT_THAT([&] { context.sendStore(*SampleImage().make()); },
                failsWith("DTCPContext: error while C-STORE of image 1.2.3.4.5, of class " +
                          std::string(ctImageUID) + " in transfer syntax 1.2.840.10008.1.2"));
    EXPECT_EQ(lastFailure(), "Client: Protocol Violation");
    EXPECT_FALSE(context.isUsable());
}

TEST_F(SendStore, EndsADataSetThatFillsItsPDUWithAnEmptyFragment) {
    const auto small = SampleImage().make();
    const std::size_t commandSize = CommandSet::storeRequest(ctImageUID, "1.2.3.4.5").bytes().size();
    const std::size_t dataSetSize = encode(small->content(), ImplicitVRLittleEndian::syntax).size();
    // Each fragment has a header of 6 bytes, so this length fits the command and the whole data
    // set into the first PDU exactly. The mark of the last fragment then comes in a second PDU,
    // with no data.
    establish(
        {.contexts = {{1, ctImageUID}}, .maximumLength = std::uint32_t(6 + commandSize + 6 + dataSetSize)});

    EXPECT_THAT(transfer(*small).pdus, testing::ElementsAre(testing::_, pdv(1, lastData, "")));
}

/// What the peer announces, and what it is sent.
using Lengths = std::pair<std::uint32_t, std::size_t>;

class SendStoreWithin : public SendStore, public testing::WithParamInterface<Lengths> {};

TEST_P(SendStoreWithin, ThePeersMaximumLength) {
    const auto [announced, expected] = GetParam();
    establish({.contexts = {{1, ctImageUID}}, .maximumLength = announced});

    const ReceivedMessage request = transfer(*image);
    EXPECT_THAT(request.pdus, Each(SizeIs(Le(expected))));
    // The first PDU must be filled to the expected size; a bound alone would let needlessly small
    // ones pass.
    EXPECT_THAT(request.pdus.front(), SizeIs(expected));
    EXPECT_TRUE(request.dataSet == encode(image->content(), ImplicitVRLittleEndian::syntax));
}

// An announced 0 means no limit, so the sender's own 16384 holds, as it does against 100000. Odd
// lengths go down to even ones: 4097 gives 4096, and 9 gives 8, a header of 6 bytes with 2 of
// data.
INSTANTIATE_TEST_SUITE_P(,
                         SendStoreWithin,
                         testing::Values(Lengths{0, 16384},
                                         Lengths{100000, 16384},
                                         Lengths{4097, 4096},
                                         Lengths{20, 20},
                                         Lengths{9, 8}));

} // namespace
} // namespace test
