// The program as a whole, with an independent sender and an independent reader of what it has stored.

#include "tests/dicom/net/support/ServerProgram.h"
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"

#include <sys/stat.h>

#include <csignal>

namespace test {
namespace {

using namespace dicom;
namespace fs = std::filesystem;

/// Given the store and the files that were sent, fails unless each has its like in the store.
constexpr const char* comparePixels = R"(
import sys, pydicom
for name in sys.argv[2:]:
    sent = pydicom.dcmread(name)
    stored = pydicom.dcmread(sys.argv[1] + sent.SOPInstanceUID)
    syntax = sent.file_meta.TransferSyntaxUID
    if syntax.is_compressed:
        assert stored.file_meta.TransferSyntaxUID == syntax and stored.PixelData == sent.PixelData, name
    else:
        assert stored.file_meta.TransferSyntaxUID.is_implicit_VR, name
        assert stored.pixel_array.tolist() == sent.pixel_array.tolist(), name
    assert (stored.SOPClassUID, stored.PatientName) == (sent.SOPClassUID, sent.PatientName), name
)";

// Matches may overlap, since each search begins one character after the last hit: "aa" counts
// twice in "aaa".
int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The server program starts on the test's own folder before the body runs. It sits in an optional
// so that a test can end it with reset and start another on the same folder with emplace.
class Program : public LibraryTest {
protected:
    // Needs a running server, whose port is asked anew on each call. Callers append the file names
    // straight to the result, and count the responses and syntaxes that -v makes storescu report.
    std::string storescu(const std::string& options) const {
        return toolFor(server->port(), "storescu -v " + options);
    }

    // Takes paths separated by blanks. A failed assertion in the script ends it, which shows here
    // as an exception.
    void expectStored(const std::string& files) const {
        EXPECT_NO_THROW(runPython(comparePixels, store + " " + files));
    }

    // The slash at the end is needed: here and in the script, a UID is simply appended to this to
    // make a path.
    const std::string store = folder / "object-pool/";
    std::optional<ServerProgram> server{std::in_place, folder.path()};
};

// One way of sending: the converter turns a plain sample into the file to send, and the options
// tell storescu what to propose for it.
struct Sending {
    const char* name;
    const char* converter;
    const char* options;
    /// How storescu names the syntax that it sends in.
    const char* syntax;
};

class ProgramStores : public Program, public testing::WithParamInterface<Sending> {};

// One storescu run sends an image of each class over a single association, so the five expected
// matches are one for each class.
TEST_P(ProgramStores, EachImageClass) {
    std::string files;
    for (const ImageClass imageClass : allImageClasses) {
        const std::string uid = concatNumber("1.2.3.4.", static_cast<int>(imageClass));
        const SampleImage image{imageClass, uid, 130, 150, imageClass == ImageClass::XA ? 3 : 1};
        outputOf(GetParam().converter + (" " + image.writeTo(folder / "plain") + " " + folder / uid));
        files += folder / uid + " ";
    }

    const std::string output = outputOf(storescu(GetParam().options) + files);
    EXPECT_EQ(occurrences(output, "Store Response (Success)"), 5) << output;
    // A success alone would not show in which syntax an image travelled.
    EXPECT_EQ(occurrences(output, std::string("-> ") + GetParam().syntax), 5) << output;
    expectStored(files);
}

INSTANTIATE_TEST_SUITE_P(,
                         ProgramStores,
                         testing::Values(Sending{"Defaults", "dcmconv +te", "", "Little Endian Explicit"},
                                         Sending{"Implicit", "dcmconv +ti", "-xi", "Little Endian Implicit"},
                                         Sending{"Explicit", "dcmconv +te", "-R -xe",
                                                 "Little Endian Explicit"},
                                         Sending{"BigEndian", "dcmconv +tb", "-xb", "Big Endian Explicit"},
                                         Sending{"Baseline", "dcmcjpeg +eb", "-xy", "JPEG Baseline"},
                                         Sending{"Extended", "dcmcjpeg +ee", "-xx", "JPEG Extended"},
                                         Sending{"Lossless", "dcmcjpeg +e1", "-xs", "JPEG Lossless"}),
                         [](const auto& info) { return info.param.name; });

// The middle image loses its pixel data. With --no-halt storescu goes on after the refusal, so the
// last image shows that the association survived it.
TEST_F(Program, StoresTheGoodImagesOnEitherSideOfABadOne) {
    const std::string first = pydicomFile("test_files/CT_small.dcm");
    const std::string last = pydicomFile("test_files/MR_small_bigendian.dcm");
    const std::string bad = SampleImage().writeTo(folder / "bad");
    outputOf("dcmodify -nb -e PixelData " + bad);

    const std::string output = runCommand(storescu("--no-halt") + first + " " + bad + " " + last).output;
    EXPECT_THAT(output, testing::ContainsRegex("Success.*DataSetDoesNotMatchSOPClass.*Success"));
    EXPECT_FALSE(fs::exists(store + "1.2.3.4.5"));
    expectStored(first + " " + last);
}

TEST_F(Program, StartsWithoutAStorageFolderAndRefusesImagesUntilThereIsOne) {
    // Root can write into a read-only folder, but nobody can make a folder in the place of a file.
    server.reset();
    // This removes the folder only while it is empty, which it is as nothing has been sent yet.
    fs::remove(store);
    writeFile(folder / "object-pool", "");
    server.emplace(folder.path());
    EXPECT_THAT(readFile(folder / "server.log"), testing::HasSubstr("cannot use the storage folder"));

    const std::string image = pydicomFile("test_files/CT_small.dcm");
    EXPECT_THAT(runCommand(storescu("") + image).output, testing::HasSubstr("Refused: OutOfResources"));

    // The same server keeps running here, so it has to find the new folder when an image comes and
    // not just at its start.
    fs::remove(folder / "object-pool");
    fs::create_directory(store);
    outputOf(storescu("") + image);
    expectStored(image);
}

TEST_F(Program, OutlivesTheReaderOfItsStandardError) {
    const int port = server->port();
    server.reset();
    // This program is started by hand, without ServerProgram, so the test itself writes the
    // configuration that gives it a known port.
    writeFile(folder / "etc/ae-config.txt", std::string(serverTitle) + concatNumber(" ", port) + " 1\n");

    // The reader takes the first byte and goes, so that no later line finds one, from the start on. The
    // program gets the default action of SIGPIPE, which the caller of the tests may have set aside.
    const std::string standardError = folder / "standard-error";
    // Opening a named pipe waits for the other end, so the reader and the program each hold until
    // both are there.
    ASSERT_EQ(::mkfifo(standardError.c_str(), 0600), 0);
    Process reader("exec head -c1 '" + standardError + "' >/dev/null");
    const std::string command = "env --default-signal=PIPE '" KELVANE_PROGRAM "' 2>'" + standardError + "'";
    Process program("cd '" + folder.path().string() +
                    "' && XDG_CONFIG_HOME=$PWD QT_QPA_PLATFORM=offscreen exec " + command);
    // Once the reader has ended, nobody holds the read end, and a later write to standard error
    // raises SIGPIPE or fails.
    reader.wait();

    const std::string echo = toolFor(port, "echoscu");
    waitUntil("the server answers", [&] { return runCommand(echo).exitCode == 0; });
    Peer(port).endSending();
    EXPECT_EQ(runCommand(echo).exitCode, 0);
    // An exit code of 0 tells an orderly end from a death by signal.
    EXPECT_EQ(program.stop(SIGTERM), 0);
}

// An acknowledged image must be in the store, and an unacknowledged one may be missing but never
// partial. The sender's log says how many were acknowledged before the kill.
TEST_F(Program, KeepsEveryAcknowledgedImageWholeWhenItIsKilled) {
    constexpr int total = 60;
    const auto nameOf = [](int index) { return concatNumber("1.2.", index); };
    std::string files;
    for (int index = 0; index < total; ++index)
        files += SampleImage{.instanceUID = nameOf(index), .rows = 256, .columns = 256}.writeTo(
                     folder / nameOf(index)) +
                 " ";

    // The sender goes round and round, so the end always comes in mid-transfer.
    const std::string log = folder / "sender.log";
    Process sender("exec " + storescu("") + "$(yes " + files + "| head -100) >" + log + " 2>&1");
    // Images go in order of index, each after the answer to the one before. Once number 20 is in
    // the store, numbers 0 to 19 have had their answers, which gives the least count expected
    // below.
    waitUntil("some images are stored", [&] { return fs::exists(store + nameOf(total / 3)); });
    const int port = server->port();
    // SIGKILL cannot be caught, so the program has no chance to finish or tidy up a file.
    server->stop(SIGKILL);
    sender.wait();

    const int acknowledged = occurrences(readFile(log), "Store Response (Success)");
    EXPECT_GE(acknowledged, total / 3);
    std::string due;
    // With 25 acknowledged and number 25 stored but unanswered, 0 to 25 are due. A count beyond
    // 60, from a second round, makes all of them due.
    for (int index = 0; index < total; ++index)
        if (index < acknowledged || fs::exists(store + nameOf(index)))
            due += folder / nameOf(index) + " ";
    expectStored(due);

    // Whatever the killed program left behind must not hinder a new one from taking the same
    // images again.
    server.emplace(folder.path(), port);
    outputOf(storescu("") + files);
    expectStored(files);
}

TEST_F(Program, LetsGoOfEndedConnectionsAndStopsCleanlyAmidOpenOnes) {
    Peer open(server->port());
    open.associate({});
    // These counts are taken with one association open, so they include what that connection
    // costs.
    const int threads = server->threads();
    const int descriptors = server->descriptors();

    // Each peer is a temporary that goes at the end of its statement, and its connection with it.
    for (int count = 0; count < 20; ++count)
        Peer(server->port()).associate({});
    waitUntil("the connections are gone",
              [&] { return server->threads() <= threads && server->descriptors() <= descriptors; });

    EXPECT_EQ(server->stop(SIGTERM), 0);
    // The peer that is still associated sees its connection end without a further PDU.
    EXPECT_THAT(open.receiveToTheEnd(), testing::IsEmpty());
}

} // namespace
} // namespace test
