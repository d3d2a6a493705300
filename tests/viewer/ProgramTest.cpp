#include "platform/ListeningSocket.h"
#include "tests/dicom/net/support/ServerProgram.h"
#include "tests/support/Command.h"
#include "tests/viewer/support/DicomImages.h"
#include "tests/viewer/support/Workbench.h"

#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>

#include <csignal>

namespace viewer {
namespace {

TEST(Program, StopsCleanlyOnASignal) {
    const test::TemporaryFolder folder;
    for (int signal : {SIGTERM, SIGINT})
        EXPECT_EQ(test::ServerProgram(folder.path()).stop(signal), 0) << signal;
}

TEST(Program, WithoutADisplayABadConfigurationOrAPortInUseWaitsForNobody) {
    const platform::ListeningSocket taken(0);
    const std::pair<std::string, std::string> cases[] = {
        {"A_TITLE_THAT_IS_TOO_LONG 104 1", "(etc/ae-config.txt, line 1, title)"},
        {"KELVANE " + std::to_string(taken.port()) + " 1", "failed to initalize"},
    };
    for (const auto& [configuration, cause] : cases) {
        const test::TemporaryFolder folder;
        test::writeFile(folder / "etc/ae-config.txt", configuration + "\n");
        const auto [exitCode, output] =
            test::runCommand("cd " + folder.path().string() + " && timeout -s KILL 60 '" KELVANE_PROGRAM "'");
        EXPECT_EQ(exitCode, 255) << configuration;
        EXPECT_THAT(output, testing::HasSubstr(cause));
        EXPECT_THAT(output, testing::HasSubstr("Fatal errror, terminating application"));
    }
}

// Before its main loop runs, the viewer says in a dialog that it cannot listen, and only a display shows one.
TEST(Program, StopsOnASignalWhileItSaysThatItCannotListen) {
    const test::TemporaryFolder folder;
    // What the shell has begun to write, once it is there.
    const auto written = [](const std::filesystem::path& file) {
        return std::filesystem::exists(file) ? test::readFile(file) : std::string();
    };
    const auto displayFile = folder / "display";
    test::Process display("exec Xvfb -displayfd 1 -nolisten tcp -screen 0 800x600x24 >" + displayFile +
                          " 2>/dev/null");
    test::waitUntil("Xvfb has a display", [&] { return written(displayFile).ends_with('\n'); });
    std::string number = test::readFile(displayFile);
    number.pop_back();

    const platform::ListeningSocket taken(0);
    test::writeFile(folder / "etc/ae-config.txt", "KELVANE " + std::to_string(taken.port()) + " 1\n");
    const auto errors = folder / "errors";
    // A viewer that does not stop is killed, and ends with another status.
    test::Process viewer("cd " + folder.path().string() + " && DISPLAY=:" + number +
                         " QT_QPA_PLATFORM=xcb exec timeout -s KILL 30 '" KELVANE_PROGRAM "' 2>" + errors);
    test::waitUntil("the viewer cannot listen",
                    [&] { return written(errors).find("failed to initalize") != std::string::npos; });
    EXPECT_EQ(viewer.stop(SIGTERM), 0);
}

using ViewerAndServer = test::Workbench;

TEST_F(ViewerAndServer, NeitherWaitsForTheOther) {
    constexpr int patience = 120'000; // milliseconds
    library.ownAETitle = "KELVANE";
    library.storageDir = folder / "";
    const int port = library.listenerThread.emplace(library.serverSettings()).port().value();

    // The images that arrive have the UID of the one that is being looked at.
    const std::string path = test::DicomImage{.size = {256, 256}}.writeTo(folder / "ct");
    const std::string send =
        "storescu --repeat 50 -aec KELVANE 127.0.0.1 " + std::to_string(port) + " " + path;
    openFile(path);
    const QImage expected = imageOnScreen();

    // The GUI thread handles no event during this.
    test::outputOf(send);

    QProcess scanner;
    scanner.startCommand(QString::fromStdString(send));
    const auto viewsUntilSent = [&] {
        press("Close");
        openFile(path);
        EXPECT_TRUE(test::looksLike(imageOnScreen(), expected));
        return scanner.state() == QProcess::NotRunning;
    };
    ASSERT_TRUE(QTest::qWaitFor(viewsUntilSent, patience));
    EXPECT_EQ(scanner.exitCode(), 0);
}

} // namespace
} // namespace viewer
