#pragma once

#include "platform/Socket.h"
#include "tests/dicom/net/support/Wire.h"

namespace test {

struct ReceivedPdu {
    int type;
    std::string body;
};

struct ReceivedMessage {
    std::uint16_t status() const { return command.number(CommandSet::status); }

    int contextID = 0;
    CommandSet command;
    std::string dataSet;
    /// The bodies of the PDUs that carried it.
    std::vector<std::string> pdus;
};

/// A client that says exactly what a test tells it to. It throws if the server is silent for too long,
/// or does not send what is asked for.
class Peer {
public:
    /// Connects to a port of this machine.
    explicit Peer(int port);
    /// One end of platform::Socket::pair(), which the other end knows as "local".
    explicit Peer(platform::Socket socket) : socket_(std::move(socket)), address_("local") {}

    /// Where the server sees this peer, as its log names it.
    const std::string& address() const { return address_; }

    void send(std::string_view bytes);
    /// None once the server has closed.
    std::optional<ReceivedPdu> receivePdu();

    /// Returns the body of the acceptance.
    std::string associate(const AssociateRequest& request);

    /// The data set goes out if the command says that it has one.
    void sendMessage(int contextID, const CommandSet& command, std::string_view dataSet = {});
    ReceivedMessage receiveMessage();
    ReceivedMessage ask(int contextID, const CommandSet& command, std::string_view dataSet = {});

    /// The types of the PDUs that come before the server closes.
    std::vector<int> receiveToTheEnd();

    void endSending() { socket_.endSending(); }
    /// Makes the close of a peer that connected to a port reset the connection, as many toolkits end one.
    void resetWhenClosed();

private:
    struct Connection {
        platform::Socket socket;
        std::string address;
        int descriptor;
    };
    static Connection connectTo(int port);
    explicit Peer(Connection connection)
        : socket_(std::move(connection.socket)), address_(std::move(connection.address)),
          descriptor_(connection.descriptor) {}

    std::string receive(std::size_t count);
    std::string receiveBodyOfType(int type);

    platform::Socket socket_;
    std::string address_;
    int descriptor_ = -1;
};

/// The command line that points a tool at a server, up to the names of its files.
std::string toolFor(int port, std::string_view nameAndOptions);

} // namespace test
