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
