/*
 * Runs the library's server within the test, connects peers to it, and picks the last failure out
 * of the log.
 */
#include "tests/dicom/net/support/ServerTest.h"

namespace test {

ServerTest::ServerTest() {
    application.ownAETitle = serverTitle;
    restartServer();
}

void ServerTest::restartServer() {
    application.listenerThread.emplace(application.serverSettings());
}

Peer ServerTest::associate(const AssociateRequest& request) const {
    Peer peer(port());
    peer.associate(request);
    return peer;
}

std::string lastFailureLine() {
    constexpr std::string_view prefix = "Exception caught: ";
    std::string text;
    for (const std::string& line : dicom::logLines())
        if (line.starts_with(prefix))
            text = line.substr(prefix.size());
    return text;
}

std::string lastFailure() {
    const std::string line = lastFailureLine();
    // Cuts at the last separator, since the text may hold one itself; a line without a peer stays
    // whole.
    return line.substr(0, line.rfind("; peer "));
}

} // namespace test
