#pragma once

#include "tests/dicom/net/support/Peer.h"
#include "tests/dicom/support/LibraryTest.h"

namespace test {

/// The library of LibraryTest with its server, called `serverTitle`, on a free port.
class ServerTest : public LibraryTest {
protected:
    ServerTest();

    /// Starts the server anew, with the application's fields as they are now.
    void restartServer();

    int port() const { return application.listenerThread->port().value(); }

    /// A peer whose association has been accepted.
    Peer associate(const AssociateRequest& request = {}) const;

    /// The command line that points a tool at the server: tool("storescu -xi") + file.
    std::string tool(std::string_view nameAndOptions) const { return toolFor(port(), nameAndOptions); }
};

/// The line of the failure that was logged last, after "Exception caught: ".
std::string lastFailureLine();
/// Its text alone, without the peer and the image that the line names.
std::string lastFailure();

} // namespace test
