/*
 * Runs a private CUPS daemon for tests. The constructor writes both configuration files into a
 * temporary folder, starts the daemon, waits until it answers, creates the queue, and only then
 * points the CUPS library at the socket. The destructor undoes that last step.
 */
#include "tests/viewer/support/PrintServer.h"

#include "tests/support/Command.h"

#include <cups/cups.h>

namespace test {
namespace {

const std::string unpacked = KELVANE_SOURCE_DIR "/build-packages/cups-daemon";

// The empty limit lets anyone who reaches the socket do anything.
constexpr char settings[] = R"(
Browsing No
PreserveJobFiles Yes
<Policy default>
<Limit All>
</Limit>
</Policy>
)";

} // namespace

PrintServer::PrintServer() {
    // FileDevice admits the file: address that the queue is given below.
    std::string files =
        "FileDevice Yes\nDataDir " + unpacked + "/usr/share/cups\nServerBin " + unpacked + "/usr/lib/cups\n";
    std::filesystem::create_directory(folder_ / "spool");
    for (const std::string place : {"ServerRoot", "RequestRoot", "TempDir", "CacheDir", "StateDir"})
        files += place + " " + folder_ / "spool\n";
    for (const std::string file : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
        files += file + " " + folder_ / file + "\n";
    writeFile(folder_ / "cups-files.conf", files);
    writeFile(folder_ / "cupsd.conf", "Listen " + socket() + settings);

    const std::string command = "'" + unpacked + "/usr/sbin/cupsd' -c " + folder_ / "cupsd.conf" + " -s " +
                                folder_ / "cups-files.conf";
    // With -t the daemon only checks its configuration and exits.
    outputOf(command + " -t");
    // The exec replaces the shell, so that the process held here is the daemon itself; -f keeps it
    // in the foreground.
    daemon_.emplace("exec " + command + " -f");
    waitUntil("the print server listens",
              [this] { return runCommand("lpstat -h " + socket() + " -o").exitCode == 0; });
    administer("lpadmin -p film -v file:///dev/null -E");
    cupsSetServer(socket().c_str());
}

PrintServer::~PrintServer() {
    cupsSetServer(nullptr);
}

void PrintServer::administer(const std::string& command) const {
    outputOf("CUPS_SERVER=" + socket() + " /usr/sbin/" + command);
}

} // namespace test
