/*
 * Checks how the server divides its byte stream into PDUs, fragments and messages, and what it
 * does when they do not fit together. A well-formed command has to give the same answer however it
 * is split. A request that can be read but not fulfilled gets a status and leaves the association
 * usable, which a later successful request proves. Input that breaks the framing or the order of
 * messages gets an abort and a close.
 */
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/dicom/support/Bytes.h"

#include <thread>

namespace test {
namespace {

using namespace dicom;
using testing::ElementsAre;

class Framing : public ServerTest {
protected:
    // These are bare command bytes without fragment or PDU headers, so that the tests can split
    // and wrap them as they need.
    const std::string echo = CommandSet::echoRequest().bytes();
    const std::string store = CommandSet::storeRequest(ctImageUID, "1.2").bytes();
    const AssociateRequest withStorage{.contexts = {{1, verificationUID}, {3, ctImageUID}}};
};

TEST_F(Framing, AnswersAnEchoInOnePDUAndLogsEachStep) {
    Peer peer = associate();
    // The fragment length 0x50 is 80: the context ID, the control byte and 78 bytes of command.
    // The group length 0x42 is 66, which is 78 less the 12 bytes of its own element. The 0x8030 is
    // the request's 0x0030 with the top bit set, and 7 is the ID of the message answered.
    EXPECT_THAT(peer.ask(1, CommandSet::echoRequest()).pdus,
                ElementsAre(bytes("00 00 00 50 01 03"
                                  "00 00 00 00 04 00 00 00 42 00 00 00"
                                  "00 00 02 00 12 00 00 00 '1.2.840.10008.1.1' 00"
                                  "00 00 00 01 02 00 00 00 30 80"
                                  "00 00 20 01 02 00 00 00 07 00"
                                  "00 00 00 08 02 00 00 00 01 01"
                                  "00 00 00 09 02 00 00 00 00 00")));

    // Stopping the server first makes sure that its last lines are in the log. They are matched as
    // one block, so nothing may come between them. The 84 bytes are the fragment's 80 and the 4
    // that state its length, without the 6-byte PDU header.
    application.listenerThread.reset();
    EXPECT_THAT(join(logLines(), "\n"), testing::HasSubstr("CListenerSocket: Connection accepted\n"
                                                           "CServerSocket: here\n"
                                                           "CCustomSocket: received PDU, length 164 bytes\n"
                                                           "DTCPContext:server: assocation request received\n"
                                                           "CCustomSocket: sent PDU, length 166 bytes\n"
                                                           "CServerSocket: here\n"
                                                           "CCustomSocket: received PDU, length 84 bytes\n"
                                                           "server: C-ECHO completed\n"
                                                           "CCustomSocket: sent PDU, length 84 bytes\n"));
}

TEST_F(Framing, TakesACommandThatIsSplitAnywhere) {
    Peer peer = associate();
    // The first and last cuts leave one fragment empty, which has to work too. Each round sends
    // the command twice, over two PDUs and then as two fragments of one PDU, hence the two
    // answers.
    for (std::size_t cut = 0; cut <= echo.size(); ++cut) {
        const std::string first = pdv(1, moreCommand, echo.substr(0, cut));
        const std::string second = pdv(1, lastCommand, echo.substr(cut));
        peer.send(pData(first) + pData(second) + pData(first + second));
        ASSERT_EQ(peer.receiveMessage().status(), 0) << cut;
        ASSERT_EQ(peer.receiveMessage().status(), 0) << cut;
    }

    for (const char byte : pData(pdv(1, lastCommand, echo))) {
        peer.send({&byte, 1});
        // The pause makes it likely that the bytes reach the server in separate reads.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(peer.receiveMessage().status(), 0);
}

TEST_F(Framing, DropsAnUnknownCommandWithItsDataSetAndACancel) {
    const std::string move = CommandSet::request(0x0021, verificationUID).withDataSet().bytes();
    // With 6 bytes of fragment header the PDU comes to exactly 0x20000, the greatest length that
    // the server takes.
    const std::string longestPDU = pData(pdv(1, moreData, std::string(0x20000 - 6, 'x')));
    // It names the request that it cancels, and has no ID of its own.
    auto cancel = CommandSet::request(0x0FFF, verificationUID).set(CommandSet::respondsTo, 7);
    cancel.values.erase(CommandSet::messageID);

    Peer peer = associate();
    peer.send(pData(pdv(1, lastCommand, move)) + longestPDU + pData(pdv(1, lastData, "xx")) +
              pData(pdv(1, lastCommand, cancel.bytes()) + pdv(1, lastCommand, echo)));
    // The first message to come back answers the echo, so neither the unknown command nor the
    // cancel was answered before it.
    EXPECT_EQ(peer.receiveMessage().command.number(CommandSet::commandField), 0x8030);
}

TEST_F(Framing, AnswersAFaultyRequestAndGoesOn) {
    Peer peer = associate(withStorage);
    EXPECT_EQ(peer.ask(1, CommandSet::request(0x0030, "1.2.3")).status(), 0x0122);
    EXPECT_EQ(lastFailure(), "Unknown SOP Class UID");
    EXPECT_EQ(peer.ask(99, CommandSet::echoRequest()).status(), 0x0122);
    EXPECT_EQ(lastFailure(), "DTCPContext: no appropriate TS");

    // An echo has no use for this data set. The server must still read it to its end, or these
    // bytes would be taken for the next message.
    const auto answer = peer.ask(1, CommandSet::request(0x0030, "not a UID").withDataSet(), "surplus!");
    EXPECT_EQ(answer.status(), 0x0110);
    EXPECT_EQ(answer.command.number(CommandSet::respondsTo), 7);

    EXPECT_EQ(peer.ask(3, CommandSet::request(0x0030, ctImageUID)).status(), 0);
}

TEST_F(Framing, AbortsWhenTheStreamIsOutOfStep) {
    auto anonymous = CommandSet::echoRequest();
    anonymous.values.erase(CommandSet::messageID);
    const std::string storeStarted = pData(pdv(3, lastCommand, store) + pdv(3, moreData, bytes("08 00")));
    // One such fragment fits in a PDU, with 100,006 of 131,072 bytes, so it is not the PDU length
    // that gets the command refused.
    const std::string longFragment = pData(pdv(1, moreCommand, std::string(100000, '\0')));
    // The lengths 0, 0x20001 and 0x80000010 fail the same check. A fragment that claims 1 byte has
    // no room for its context ID and control byte, and the one that claims 5 is followed by 4. The
    // first 12 bytes of the echo hold only the group length, so the command field is missing.
    const std::pair<std::string, std::string> cases[] = {
        {bytes("04 00 00 00 00 00"), "CCustomSocket: PDU length exceeds 0x20000"},
        {bytes("04 00 00 02 00 01"), "CCustomSocket: PDU length exceeds 0x20000"},
        {bytes("04 00 80 00 00 10"), "CCustomSocket: PDU length exceeds 0x20000"},
        {pdu(9, "abcd"), "DTCPContext server: Protocol Violation"},
        {withStorage.bytes(), "DTCPContext server: Protocol Violation"},
        {pData(bytes("00 00 00 01 01 03")), "DTCPStream: exceeded end of buffer"},
        {pData(bytes("00 00 00 05 01 03 00 00")), "DTCPStream: exceeded end of buffer"},
        {pData(bytes("00 00 00")), "DTCPStream: exceeded end of buffer"},
        {pData(pdv(1, lastData, echo)), "PDATA: Expecting Command Set, got Data Set"},
        {pData(pdv(1, lastCommand, echo.substr(0, 12))),
         "Data Element Type Protocol not met [(0000,0100) CommandField]"},
        {pData(pdv(1, lastCommand, echo + implicitElement({0x0000, 0x0110}, bytes("08 00")))),
         "Data Element Type Protocol not met:out of order or repeated [(0000,0110) MessageID]"},
        {pData(pdv(1, lastCommand, anonymous.bytes())),
         "Data Element Type Protocol not met [(0000,0110) MessageID]"},
        {longFragment + longFragment, "PDATA: Command Set too long"},
        {storeStarted + pData(pdv(3, lastCommand, echo)), "PDATA: Expecting Data Set, got Command Set"},
        {storeStarted + pData(pdv(1, lastData, "ab")), "PDATA: Presentation Context ID mismatch"},
        {storeStarted + pdu(5, "abcd"), "PDATA: Expecting P-DATA-TF PDU, got other..."},
    };
    for (const auto& [sent, text] : cases) {
        SCOPED_TRACE(text);
        Peer peer = associate(withStorage);
        peer.send(sent);
        EXPECT_THAT(peer.receiveToTheEnd(), ElementsAre(7));
        EXPECT_EQ(lastFailure(), text);
        // Several neighbouring cases expect the same text. Without this line, a case that logged
        // nothing would pass on the failure of the one before.
        log("Exception caught: none since");
    }
}

} // namespace
} // namespace test
