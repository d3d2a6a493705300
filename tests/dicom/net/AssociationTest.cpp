/*
 * Drives a running server through the opening and closing of associations and checks two things
 * side by side: the PDUs that come back and the lines that the server logs. Requests come from
 * Peer, which sends raw bytes, and from the command-line clients echoscu and storescu. Small
 * helpers build the items expected in an acceptance and pick out the log lines about contexts. As
 * one log holds what successive cases wrote, some tests log a marker line first and look only at
 * what follows it. The server works alongside the test, so a check first waits for an answer, a
 * close or a log line.
 */
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/support/Command.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"

namespace test {
namespace {

using namespace dicom;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Association : public ServerTest {};

constexpr std::string_view implicitLittle = ImplicitVRLittleEndian::uid;
constexpr std::string_view explicitBig = ExplicitVRBigEndian::uid;

// The context ID takes one byte, so 255 is the highest. Of the three zero bytes after it the
// middle one is the result, where 0 means acceptance. An accepted context names just one transfer
// syntax.
std::string accepted(int id, std::string_view syntax) {
    return item(0x21, bigEndian(id, 1) + bytes("00 00 00") + item(0x40, syntax));
}

// The UID's length goes before it in two bytes, because the two role bytes follow it without a
// separator. The roles are given as hex text such as "00 01", with the user role first.
std::string roles(std::string_view sopClassUID, std::string_view userAndProvider) {
    return item(0x54, bigEndian(sopClassUID.size(), 2).append(sopClassUID) + bytes(userAndProvider));
}

/// The lines that the server has logged about contexts that it left out, since the marker was logged.
std::vector<std::string> leftOutSince(const std::string& marker) {
    const auto lines = logLines();
    std::vector<std::string> leftOut;
    // The search compares whole lines and stops at the first match, so a marker has to be unique:
    // "test: storescu" does not match the earlier "test: storescu's classes". A marker that was
    // not logged gives an empty result.
    for (auto line = std::ranges::find(lines, marker); line != lines.end(); ++line)
        if (line->starts_with("DTCPContext server: association from"))
            leftOut.push_back(*line);
    return leftOut;
}

TEST_F(Association, ServesAnIndependentClientThatCallsItsTitleAndNamesOneThatCallsAnother) {
    // Capturing starts before the first client runs, so that the checks at the end cover the
    // served association as well as the refused one.
    testing::internal::CaptureStderr();
    EXPECT_THAT(outputOf(tool("echoscu -v")), HasSubstr("Received Echo Response (Success)"));

    const auto [exitCode, output] =
        runCommand("echoscu -aet WS1 -aec KELVANX 127.0.0.1 " + std::to_string(port()));
    EXPECT_NE(exitCode, 0);
    EXPECT_THAT(output, HasSubstr("Association Rejected"));
    // The client may exit before the server has noticed the close. Reading the captured text too
    // early could miss a failure logged for that close, and the last check would then prove
    // nothing.
    waitUntil("the server has seen the close", [] {
        return std::ranges::any_of(logLines(), [](const std::string& line) {
            return line.starts_with("CServerSocket: the peer at 127.0.0.1:");
        });
    });

    // A release, a rejection and the peer's close after it are the ordinary ends of an association.
    const std::string standardError = testing::internal::GetCapturedStderr();
    EXPECT_THAT(standardError,
                testing::ContainsRegex("Exception caught: DTCPContext server: cannot establish "
                                       "association from \"WS1\" at 127\\.0\\.0\\.1:[0-9]+ "
                                       "to \"KELVANX\": the called title is not this server's"));
    EXPECT_THAT(standardError, Not(HasSubstr("Unable to receive PDU")));
}

TEST_F(Association, AcceptsTheFirstSupportedSyntaxOfEachKnownClass) {
    constexpr std::string_view unknown = "1.2.3.4";
    constexpr std::string_view mrImageUID = "1.2.840.10008.5.1.4.1.1.4";
    const std::string paddedSyntax = std::string(implicitLittle) + '\0';
    // Of these eight proposals, 1, 5 and 255 are accepted. The NUL that pads the syntax of ID 1
    // must not hinder the match. ID 5 passes over the unknown syntax and gets big endian, which
    // stands before little endian in its list; the second 5 is a repeat and changes nothing. IDs 3
    // and 11 name classes that are not served, and 7 and 9 leave the MR class without a usable
    // syntax. The space before the called title must not matter either.
    const AssociateRequest request{.contexts = {{1, verificationUID, {paddedSyntax}},
                                                {3, unknown},
                                                {5, ctImageUID, {unknown, explicitBig, implicitLittle}},
                                                {5, ctImageUID},
                                                {7, mrImageUID, {unknown}},
                                                {9, mrImageUID, {}},
                                                {11, basicFilmBoxUID},
                                                {255, ctImageUID}},
                                   .called = " KELVANE",
                                   .calling = "ANY\n",
                                   .userItems = item(0x53, bytes("00 01 00 01")) +
                                                roles(verificationUID, "01 01") + roles(mrImageUID, "00 01") +
                                                roles(ctImageUID, "00 01")};

    // The acceptance repeats these fields unchanged. They follow the 6-byte PDU header and take 68
    // bytes: 2 for the version, 2 reserved, 16 for each of the two titles and 32 reserved.
    const std::string fixedFields = request.bytes().substr(6, 68);
    log("test: mixed proposals");
    Peer peer(port());
    // Contexts that were left out are missing from the answer altogether instead of being listed
    // with a refusal. Of the three role proposals only the one for CT images comes back.
    EXPECT_EQ(peer.associate(request),
              fixedFields + item(0x10, "1.2.840.10008.3.1.1.1") + accepted(1, implicitLittle) +
                  accepted(5, explicitBig) + accepted(255, implicitLittle) +
                  item(0x50, item(0x51, bytes("00 00 40 00")) + item(0x52, "1.2.840.69") +
                                 roles(ctImageUID, "00 01") + item(0x55, "QUARNEX_KTB_13")));
    // The MR class is named once although two contexts proposed it. The line feed in the calling
    // title appears as \x0A, which keeps the entry on one line.
    EXPECT_THAT(
        leftOutSince("test: mixed proposals"),
        ElementsAre("DTCPContext server: association from \"ANY\\x0A\" at " + peer.address() +
                    ": accepted 3 of 8 proposed contexts; abstract syntaxes not supported: 1.2.3.4, "
                    "1.2.840.10008.5.1.1.2; no supported transfer syntax for 1.2.840.10008.5.1.4.1.1.4 "
                    "among 1.2.3.4; context IDs proposed again: 5"));
}

TEST_F(Association, LogsOnceWhichProposedContextsItLeftOutAndWhy) {
    constexpr std::string_view jpeg2000 = "1.2.840.10008.1.2.4.90", rle = "1.2.840.10008.1.2.5",
                               deflate = "1.2.840.10008.1.2.1.99",
                               ultrasoundUID = "1.2.840.10008.5.1.4.1.1.6.1";
    std::vector<Proposal> manyClasses = {{1, verificationUID}};
    // The ID grows by 2 before it is used, so the six unknown classes get 5, 7, 9, 11, 13 and 15,
    // odd as the protocol demands. With the verification context that makes the 7 of the expected
    // text, which names four classes and only counts the other 2.
    for (int id = 3;
         const std::string_view unknown : {"1.2.3.1", "1.2.3.2", "1.2.3.3", "1.2.3.4", "1.2.3.5", "1.2.3.6"})
        manyClasses.push_back({id += 2, unknown});
    // What is left out goes to standard error, in one line that names who proposed it, whatever it proposed.
    const std::pair<AssociateRequest, std::string> cases[] = {
        {{.contexts = {{1, ctImageUID, {jpeg2000, rle}}, {3, ctImageUID, {deflate, rle}}}},
         "accepted 0 of 2 proposed contexts; no supported transfer syntax for " + std::string(ctImageUID) +
             " among " + std::string(jpeg2000) + ", " + std::string(rle) + ", " + std::string(deflate)},
        {{.contexts = {{1, ultrasoundUID}, {3, ctImageUID, {}}, {5, verificationUID}}},
         "accepted 1 of 3 proposed contexts; abstract syntaxes not supported: " + std::string(ultrasoundUID) +
             "; no transfer syntax proposed for " + std::string(ctImageUID)},
        {{.contexts = {{1, verificationUID}, {3, ultrasoundUID}}, .calling = "US1"},
         "accepted 1 of 2 proposed contexts; abstract syntaxes not supported: " + std::string(ultrasoundUID)},
        {{.contexts = manyClasses},
         "accepted 1 of 7 proposed contexts; abstract syntaxes not supported: 1.2.3.1, 1.2.3.2, 1.2.3.3, "
         "1.2.3.4 and 2 more"},
        {{.contexts = {{1, verificationUID}, {3, ctImageUID}}}, ""},
        {{.contexts = {{1, ultrasoundUID}}, .called = "OTHER"}, ""},
    };
    // An empty text stands for a case that must not log such a line: one where both contexts are
    // accepted, and one that is rejected for its called title. In the first case both contexts
    // propose RLE, which is still listed once.
    for (int number = 0; const auto& [request, leftOut] : cases) {
        const std::string marker = "test: case " + std::to_string(++number);
        log(marker);
        testing::internal::CaptureStderr();
        Peer peer(port());
        peer.send(request.bytes());
        // The answer is the only thing that the test waits for, so the server has to log its line
        // before it sends the acceptance.
        EXPECT_TRUE(peer.receivePdu().has_value());
        const std::string standardError = testing::internal::GetCapturedStderr();
        if (leftOut.empty()) {
            EXPECT_THAT(leftOutSince(marker), IsEmpty()) << marker;
            EXPECT_THAT(standardError, Not(HasSubstr("proposed contexts"))) << marker;
            continue;
        }
        const std::string line = "DTCPContext server: association from \"" + std::string(request.calling) +
                                 "\" at " + peer.address() + ": " + leftOut;
        EXPECT_THAT(leftOutSince(marker), ElementsAre(line));
        // Comparing the whole text, not a part of it, shows that one association writes one line
        // to standard error, however many contexts were left out.
        EXPECT_EQ(standardError, line + "\n");
    }

    // An independent peer that proposes some hundred classes, most of which the server does not serve.
    log("test: storescu's classes");
    // The outcome of the transfer does not matter here, so the result is dropped. The pattern
    // leaves the counts open, since they depend on the tool, and fixes only the shape: four named
    // UIDs and then a number.
    runCommand(tool("storescu") + pydicomFile("test_files/CT_small.dcm"));
    EXPECT_THAT(
        leftOutSince("test: storescu's classes"),
        ElementsAre(testing::ContainsRegex("from \"STORESCU\" at 127\\.0\\.0\\.1:[0-9]+: accepted "
                                           "[0-9]+ of [0-9]+ proposed contexts; abstract syntaxes not "
                                           "supported: ([0-9.]+, ){3}[0-9.]+ and [0-9]+ more$")));

    // An independent peer that falls back to a plain syntax when the server leaves out its first choice.
    log("test: storescu");
    runCommand(tool("storescu -R -xd") + pydicomFile("test_files/CT_small.dcm"));
    EXPECT_THAT(leftOutSince("test: storescu"),
                ElementsAre(testing::EndsWith(": accepted 1 of 2 proposed contexts; no supported transfer "
                                              "syntax for " +
                                              std::string(ctImageUID) + " among " + std::string(deflate))));
}

TEST_F(Association, RejectsAnotherTitleOrVersionOrAPeerThatTakesNoDataAndTakesAFurtherRequest) {
    // One connection carries the whole test. The server answers a refused request with a rejection
    // but keeps the connection open, so the next request, and in the end an acceptable one, can
    // follow on it.
    Peer peer(port());
    // Each line names who called, from where, and whom.
    const std::string refusal = "DTCPContext server: cannot establish association from ";
    const std::string fromPeer = refusal + "\"PEER\" at " + peer.address() + " to \"KELVANE\": ";
    // "Kelvane" differs from the server's title only in case, which is enough for a refusal. A
    // fragment spends 6 bytes on its length, context ID and control byte, so a maximum of 7 leaves
    // a single byte and is refused, while the 8 at the end leaves two and is accepted.
    const std::pair<AssociateRequest, std::string> cases[] = {
        {{.called = "Kelvane", .calling = "WS1"},
         refusal + "\"WS1\" at " + peer.address() +
             " to \"Kelvane\": the called title is not this server's, \"KELVANE\""},
        {{.called = "KEL\nVANE\x7F", .calling = "WS\x01"},
         refusal + "\"WS\\x01\" at " + peer.address() +
             " to \"KEL\\x0AVANE\\x7F\": the called title is not this server's, \"KELVANE\""},
        {{.protocolVersion = 2},
         fromPeer + "the peer speaks none of the versions of the protocol that this server does"},
        {{.maximumLength = 1}, fromPeer + "the peer's maximum PDU length of 1 leaves no room for data"},
        {{.maximumLength = 7}, fromPeer + "the peer's maximum PDU length of 7 leaves no room for data"},
    };
    for (const auto& [request, text] : cases) {
        peer.send(request.bytes());
        const ReceivedPdu answer = peer.receivePdu().value();
        EXPECT_EQ(answer.type, 3);
        // The rejection has the same bytes in all these cases, so only the log tells a wrong title
        // from a wrong version or length.
        EXPECT_EQ(answer.body, bytes("00 01 03 01"));
        EXPECT_EQ(lastFailure(), text);
    }
    EXPECT_NO_THROW(peer.associate({.maximumLength = 8}));
}

TEST_F(Association, EndsWithAReleaseOrAnAbort) {
    const std::string release = pdu(5, bytes("00 00 00 00"));
    // A release is answered with a PDU of type 6 even on a connection where no association was
    // made.
    Peer unassociated(port());
    unassociated.send(release);
    EXPECT_THAT(unassociated.receiveToTheEnd(), ElementsAre(6));

    Peer releasing = associate();
    releasing.send(release);
    EXPECT_THAT(releasing.receiveToTheEnd(), ElementsAre(6));

    // A peer may end an association so, and no failure is logged for it, in a message or between them.
    log("Exception caught: none since");
    Peer aborting = associate();
    aborting.send(pdu(7, bytes("00 00 00 00")));
    EXPECT_THAT(aborting.receiveToTheEnd(), IsEmpty());
    EXPECT_EQ(logLines().back(), "DTCPContext server: the peer aborted the association");
    Peer abortingAMessage = associate();
    // The fragment is marked as having more to come, so the abort arrives while the server is
    // still reading the command. It then shows up as a PDATA failure that names the peer, unlike
    // the abort between messages above.
    abortingAMessage.send(pData(pdv(1, moreCommand, CommandSet::echoRequest().bytes())) +
                          pdu(7, bytes("00 00 00 00")));
    EXPECT_THAT(abortingAMessage.receiveToTheEnd(), IsEmpty());
    EXPECT_EQ(lastFailureLine(),
              "PDATA: The peer aborted the association; peer \"PEER\" at " + abortingAMessage.address());
}

TEST_F(Association, AbortsOnARequestThatCannotBeRead) {
    // A readable beginning, made of the 68 fixed bytes and an application context item, which the
    // cases below cut short or extend with a faulty item.
    const std::string start = AssociateRequest().bytes().substr(6, 68) + item(0x10, "1.2");
    // Each line names the peer: by its calling title too, once the request has given it.
    const std::string titled = "; peer \"PEER\" at ", untitled = "; peer at ";
    // The first case stops after 40 bytes. Both titles end at byte 36, yet its line gives none:
    // the calling title counts only once the fixed fields have been read whole. The second and
    // third cases announce 16 and 4 bytes but supply 1. The last sends a command before any
    // request, so there is no title to give.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {pdu(1, start.substr(0, 40)), "DTCPStream: exceeded end of buffer", untitled},
        {pdu(1, start + bytes("20 00 00 10 01")), "DTCPStream: exceeded end of buffer", titled},
        {pdu(1, start + item(0x50, bytes("51 00 00 04 00"))), "DBufferList: internal messaging error",
         titled},
        {AssociateRequest{.contexts = {{1, "1.2.x"}}}.bytes(), "VR Encoding Protocol not met:", titled},
        {pData(pdv(1, lastCommand, CommandSet::echoRequest().bytes())),
         "DTCPContext server: Protocol Violation", untitled},
    };
    for (const auto& [sent, text, peerText] : cases) {
        SCOPED_TRACE(text);
        Peer peer(port());
        peer.send(sent);
        // One abort and then the close: a request that cannot be read gets no rejection, unlike
        // the readable ones that the server turns down.
        EXPECT_THAT(peer.receiveToTheEnd(), ElementsAre(7));
        EXPECT_THAT(lastFailureLine(),
                    testing::AllOf(testing::StartsWith(text), testing::EndsWith(peerText + peer.address())));
    }
}

} // namespace
} // namespace test
