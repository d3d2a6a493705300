/*
 * Checks how a connection ends, be it through a peer that closes, resets, vanishes or stays
 * silent, or through a server that stops. Some tests serve one end of a socket pair in their own
 * thread; there the peer sends everything and ends its side first, as nothing more can be sent
 * while serve() runs. The others go through the listening server and wait for a close or a log
 * line. An end between messages counts as ordinary, while one inside a message is logged as a
 * failure.
 */
#include "dicom/net/server/CServerSocket.h"
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/support/Process.h"

#include <list>

namespace test {
namespace {

using namespace dicom;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Connection : public ServerTest {
protected:
    // A complete echo request with its PDU header, which the tests also cut short to leave a
    // message unfinished.
    const std::string echo = pData(pdv(1, lastCommand, CommandSet::echoRequest().bytes()));
};

TEST_F(Connection, IsServedOverASocketPair) {
    auto [ours, theirs] = platform::Socket::pair();
    Peer peer(std::move(theirs));
    peer.send(AssociateRequest().bytes() + echo + echo.substr(0, 20));
    peer.endSending();

    CServerSocket(ours, application.serverSettings()).serve();
    // Types 2 and 4 are the acceptance and the answer to the echo. The 20 bytes left over lead to
    // a failure in the log, but to no abort for the peer.
    EXPECT_THAT(peer.receiveToTheEnd(), ElementsAre(2, 4));
    EXPECT_EQ(lastFailure(), "CCustomSocket: Unable to receive PDU");
}

TEST_F(Connection, ThatThePeerClosesBetweenMessagesEndsWithoutAFailure) {
    const std::string closed = "CServerSocket: the peer at local closed the connection";
    const std::string lost = "Exception caught: CCustomSocket: Unable to receive PDU; peer \"PEER\" at local";
    const std::string request = AssociateRequest().bytes();
    // The last three cuts leave 1 and 5 bytes, which end within the 6-byte PDU header, and 7
    // bytes, which end one byte into the body.
    const std::pair<std::string, std::string> cases[] = {
        {"", closed},
        {AssociateRequest{.called = "OTHER"}.bytes(), closed},
        {request + echo, closed + " without releasing the association"},
        // Within a message, a header or a body, something was lost.
        {request + pData(pdv(1, moreCommand, CommandSet::echoRequest().bytes())), lost},
        {request + echo.substr(0, 1), lost},
        {request + echo.substr(0, 5), lost},
        {request + echo.substr(0, 7), lost},
    };
    for (const auto& [sent, line] : cases) {
        SCOPED_TRACE(line + " after " + std::to_string(sent.size()) + " bytes");
        auto [ours, theirs] = platform::Socket::pair();
        Peer peer(std::move(theirs));
        if (!sent.empty())
            peer.send(sent);
        peer.endSending();

        testing::internal::CaptureStderr();
        CServerSocket(ours, application.serverSettings()).serve();
        const std::string standardError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(logLines().back(), line);
        // This checks both directions: the failure must reach standard error where something was
        // lost and must stay away where nothing was.
        EXPECT_EQ(standardError.find(lost) != std::string::npos, line == lost);
    }
}

TEST_F(Connection, ThatThePeerResetsBetweenMessagesEndsWithoutAFailure) {
    // Each exchange ends by reading the server's answer, so that the reset reaches the server
    // between messages and not within one.
    const std::pair<std::function<void(Peer&)>, std::string> cases[] = {
        {[](Peer& peer) {
             peer.send(AssociateRequest{.called = "OTHER"}.bytes());
             peer.receivePdu();
         },
         " reset the connection"},
        {[&](Peer& peer) {
             peer.associate({});
             peer.ask(1, CommandSet::echoRequest());
         },
         " reset the connection without releasing the association"},
    };
    for (const auto& [exchange, ending] : cases) {
        SCOPED_TRACE(ending);
        testing::internal::CaptureStderr();
        std::optional<Peer> peer(port());
        // The address is taken now, because the peer no longer exists when the log is searched for
        // it.
        const std::string line = "CServerSocket: the peer at " + peer->address() + ending;
        exchange(*peer);
        peer->resetWhenClosed();
        peer.reset();

        waitUntil("the server has seen the reset", [&] {
            const auto lines = logLines();
            return std::ranges::find(lines, line) != lines.end();
        });
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("Unable to receive PDU")));
    }
}

TEST_F(Connection, RaisesNoSignalWhenThePeerHasGone) {
    auto [ours, theirs] = platform::Socket::pair();
    // The temporary peer is gone at the end of this statement. The server still finds the request
    // in the socket and fails only when it answers. On POSIX systems such a write raises SIGPIPE
    // by default, which would end the whole test program.
    Peer(std::move(theirs)).send(AssociateRequest().bytes());

    CServerSocket(ours, application.serverSettings()).serve();
    EXPECT_EQ(lastFailure(), "CCustomSocket: Unable to send PDU Type");
}

TEST_F(Connection, EndsWithoutARequestButNotForAnIdleAssociation) {
    ServerSettings settings;
    settings.requestTimeout = 1s;
    application.listenerThread.emplace(settings);

    Peer established = associate();
    testing::internal::CaptureStderr();
    Peer silent(port());
    Peer stalled(port());
    stalled.send(AssociateRequest().bytes().substr(0, 50));

    // Waiting for these two closes leaves the older association idle for longer than the timeout.
    // The echo on it afterwards shows that the limit applies only until a request has been made.
    EXPECT_THAT(silent.receiveToTheEnd(), IsEmpty());
    EXPECT_THAT(stalled.receiveToTheEnd(), IsEmpty());
    EXPECT_EQ(established.ask(1, CommandSet::echoRequest()).status(), 0);

    // Only the request that stopped halfway was cut short.
    EXPECT_THAT(logLines(),
                testing::Contains("CServerSocket: closing the connection of the peer at " + silent.address() +
                                  ", which has sent no association request for 1 s"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Exception caught: CCustomSocket: Cannot receive PDU fragment, WINSOCK err: -1; peer at " +
                  stalled.address() + "\n");
}

TEST_F(Connection, ConcurrentOnesAreBrokenOffWhenTheServerStops) {
    // One peer has no association, one has an idle one, and one has stopped 20 bytes into a
    // message.
    std::list<Peer> peers;
    peers.emplace_back(port());
    peers.push_back(associate());
    peers.push_back(associate());
    peers.back().send(echo.substr(0, 20));

    // Asking for the same port again shows that the stopped server has given it up in spite of the
    // open connections.
    application.port = port();
    restartServer();
    EXPECT_EQ(associate().ask(1, CommandSet::echoRequest()).status(), 0);
    EXPECT_THAT(std::next(peers.begin())->receiveToTheEnd(), IsEmpty());
}

TEST_F(Connection, APortThatCannotBeHadIsLogged) {
    // The running server already holds the first port, and the second lies above 65535, the
    // highest there is.
    for (const int unavailable : {port(), 70000}) {
        ServerSettings settings;
        settings.port = unavailable;
        EXPECT_EQ(CListenerThread(settings).port(), std::nullopt);
        EXPECT_EQ(logLines().back(), "DApplication: DICOM server [AE:KELVANE] [port:" +
                                         std::to_string(unavailable) + "] failed to initalize");
    }
}

} // namespace
} // namespace test
