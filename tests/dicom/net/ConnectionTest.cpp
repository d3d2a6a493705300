#include "dicom/net/server/CServerSocket.h"
#include "tests/dicom/net/support/ServerTest.h"

#include <list>

namespace test {
namespace {

using namespace dicom;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Connection : public ServerTest {
protected:
    const std::string echo = pData(pdv(1, lastCommand, CommandSet::echoRequest().bytes()));
};

TEST_F(Connection, IsServedOverASocketPair) {
    auto [ours, theirs] = platform::Socket::pair();
    Peer peer(std::move(theirs));
    peer.send(AssociateRequest().bytes() + echo + echo.substr(0, 20));
    peer.endSending();

    CServerSocket(ours, application.serverSettings()).serve();
    EXPECT_THAT(peer.receiveToTheEnd(), ElementsAre(2, 4));
    EXPECT_EQ(lastFailure(), "CCustomSocket: Unable to receive PDU");
}

TEST_F(Connection, RaisesNoSignalWhenThePeerHasGone) {
    auto [ours, theirs] = platform::Socket::pair();
    Peer(std::move(theirs)).send(AssociateRequest().bytes());

    CServerSocket(ours, application.serverSettings()).serve();
    EXPECT_EQ(lastFailure(), "CCustomSocket: Unable to send PDU Type");
}

TEST_F(Connection, EndsWithoutARequestButNotForAnIdleAssociation) {
    ServerSettings settings;
    settings.requestTimeout = 1s;
    application.listenerThread.emplace(settings);

    Peer established = associate();
    Peer silent(port());
    Peer stalled(port());
    stalled.send(AssociateRequest().bytes().substr(0, 50));

    EXPECT_THAT(silent.receiveToTheEnd(), IsEmpty());
    EXPECT_THAT(stalled.receiveToTheEnd(), IsEmpty());
    EXPECT_EQ(established.ask(1, CommandSet::echoRequest()).status(), 0);
}

TEST_F(Connection, ConcurrentOnesAreBrokenOffWhenTheServerStops) {
    std::list<Peer> peers;
    peers.emplace_back(port());
    peers.push_back(associate());
    peers.push_back(associate());
    peers.back().send(echo.substr(0, 20));

    application.port = port();
    restartServer();
    EXPECT_EQ(associate().ask(1, CommandSet::echoRequest()).status(), 0);
    EXPECT_THAT(std::next(peers.begin())->receiveToTheEnd(), IsEmpty());
}

TEST_F(Connection, APortThatCannotBeHadIsLogged) {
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
