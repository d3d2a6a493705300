/*
 * Starts the server in a given folder and returns from the constructor only when its log says that
 * it listens. The configuration and an empty log have to exist before the process starts. The log
 * is then polled for success or failure, and the port is read from it.
 */
#include "tests/dicom/net/support/ServerProgram.h"

#include "tests/dicom/net/support/Wire.h"
#include "tests/support/Files.h"
#include "tests/support/Ports.h"

#include <stdexcept>

namespace test {
namespace {

constexpr const char* logName = "server.log";

std::string prepare(const std::filesystem::path& folder, int port) {
    // The program takes no port 0.
    if (port == 0)
        port = unusedPort();
    writeFile(folder / "etc/ae-config.txt", std::string(serverTitle) + " " + std::to_string(port) + " 1\n");
    // The program's errors are appended to the log, so what an earlier run left would be taken for
    // this one's start.
    writeFile(folder / logName, "");
    return "cd '" + folder.string() +
           "' && XDG_CONFIG_HOME=$PWD QT_QPA_PLATFORM=offscreen exec '" KELVANE_PROGRAM "' 2>>" + logName;
}

} // namespace

ServerProgram::ServerProgram(const std::filesystem::path& folder, int port) : Process(prepare(folder, port)) {
    std::string log;
    const auto hasSettled = [&] {
        log = readFile(folder / logName);
        return log.find("] initiated") != log.npos || log.find("failed to initalize") != log.npos;
    };
    try {
        waitUntil("the server listens", hasSettled);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(failure.what() + (", and it has logged:\n" + log));
    }
    if (log.find("] initiated") == log.npos)
        throw std::runtime_error("the server cannot listen:\n" + log);
    constexpr std::string_view beforePort = "[port:";
    port_ = std::stoi(log.substr(log.find(beforePort) + beforePort.size()));
}

} // namespace test
