/*
 * Speaks the DICOM upper layer protocol over a TCP socket, so that a test decides what goes out
 * and sees what comes in. Receiving is built in layers: a count of bytes, then a PDU, then a PDU
 * of a required type, then a message put together from the fragments in its PDUs. An association
 * has to be accepted before messages are exchanged.
 */
#include "tests/dicom/net/support/Peer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

namespace test {
namespace {

constexpr std::chrono::seconds patience{60};
constexpr std::size_t fragmentSize = 16000;

std::string portOf(const sockaddr_in& address) {
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace

/// The socket, and where the server sees it.
Peer::Connection Peer::connectTo(int port) {
    platform::FileDescriptor descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    platform::systemCall("connect", [&] {
        return ::connect(descriptor.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    });
    // The socket has a local port to ask for only after it has connected.
    sockaddr_in own{};
    socklen_t size = sizeof own;
    platform::systemCall("getsockname", [&] {
        return ::getsockname(descriptor.get(), reinterpret_cast<sockaddr*>(&own), &size);
    });
    // Read before the move, which hands the descriptor over to the socket. The peer keeps the bare
    // number to set an option on it and does not close it.
    const int number = descriptor.get();
    platform::Socket socket(std::move(descriptor), portOf(address));
    socket.tuneForDialogue();
    return {std::move(socket), portOf(own), number};
}

void Peer::resetWhenClosed() {
    // Lingering for zero seconds makes the close drop unsent data and send a reset instead of the
    // ordinary end.
    const linger none{.l_onoff = 1, .l_linger = 0};
    platform::systemCall(
        "setsockopt", [&] { return ::setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &none, sizeof none); });
}

Peer::Peer(int port) : Peer(connectTo(port)) {}

void Peer::send(std::string_view bytes) {
    socket_.send({std::as_bytes(std::span(bytes))});
}

std::string Peer::receive(std::size_t count) {
    // One deadline holds for all the bytes asked for, however many reads they take.
    socket_.setDeadline(platform::Socket::Clock::now() + patience);
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        const std::size_t arrived = socket_.receive(std::as_writable_bytes(std::span(bytes)).subspan(filled));
        if (arrived == 0)
            return bytes.substr(0, filled);
        filled += arrived;
    }
    return bytes;
}

std::optional<ReceivedPdu> Peer::receivePdu() {
    const std::string header = receive(6);
    if (header.empty())
        return std::nullopt;
    // The header is the type, a reserved byte and a length of four bytes: 04 00 00 00 00 0A
    // announces type 4 and a body of 10 bytes.
    return ReceivedPdu{header[0], receive(fromBigEndian(header.substr(2)))};
}

std::string Peer::receiveBodyOfType(int type) {
    const auto received = receivePdu();
    if (!received)
        throw std::runtime_error("the server has closed the connection");
    if (received->type != type)
        throw std::runtime_error("the server sent a PDU of type " + std::to_string(received->type));
    return received->body;
}

std::string Peer::associate(const AssociateRequest& request) {
    send(request.bytes());
    return receiveBodyOfType(2);
}

void Peer::sendMessage(int contextID, const CommandSet& command, std::string_view dataSet) {
    send(pData(pdv(contextID, lastCommand, command.bytes())));
    if (!command.hasDataSet())
        return;
    // A full last fragment is left for the line after the loop, so 32000 bytes go as 16000 and
    // 16000, and an empty data set still goes as one empty last fragment.
    for (; dataSet.size() > fragmentSize; dataSet.remove_prefix(fragmentSize))
        send(pData(pdv(contextID, moreData, dataSet.substr(0, fragmentSize))));
    send(pData(pdv(contextID, lastData, dataSet)));
}

ReceivedMessage Peer::receiveMessage() {
    ReceivedMessage message;
    std::string command;
    for (bool complete = false; !complete;) {
        for (std::string_view rest = message.pdus.emplace_back(receiveBodyOfType(4)); !rest.empty();) {
            // The length counts the context ID and the control byte too: 12 means 10 bytes of
            // fragment, and the next item starts 16 bytes on.
            const std::size_t length = fromBigEndian(rest.substr(0, 4));
            const int control = rest.at(5);
            message.contextID = static_cast<unsigned char>(rest.at(4));
            (control & moreCommand ? command : message.dataSet) += rest.substr(6, length - 2);
            rest = rest.substr(4 + length);

            if (control == lastCommand)
                message.command = CommandSet::parse(command);
            complete = control == lastData || (control == lastCommand && !message.command.hasDataSet());
        }
    }
    return message;
}

ReceivedMessage Peer::ask(int contextID, const CommandSet& command, std::string_view dataSet) {
    sendMessage(contextID, command, dataSet);
    return receiveMessage();
}

std::vector<int> Peer::receiveToTheEnd() {
    std::vector<int> types;
    while (const auto received = receivePdu())
        types.push_back(received->type);
    return types;
}

std::string toolFor(int port, std::string_view nameAndOptions) {
    return std::string(nameAndOptions).append(" -aec ").append(serverTitle) + " 127.0.0.1 " +
           std::to_string(port) + " ";
}

} // namespace test
