#include "platform/ListeningSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <system_error>

namespace platform {
namespace {

std::string addressText(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> host{};
    ::inet_ntop(AF_INET, &address.sin_addr, host.data(), host.size());
    return host.data() + (":" + std::to_string(ntohs(address.sin_port)));
}

} // namespace

ListeningSocket::ListeningSocket(int port)
    : descriptor_(systemCall("socket", [] { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); })) {
    if (!std::in_range<in_port_t>(port))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "port");

    // Without this, the connections of an earlier run would keep the port for a minute.
    const int socket = descriptor_.get();
    const int on = 1;
    systemCall("setsockopt", [&] { return ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on); });

    const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_ANY)}, {}};
    systemCall("bind",
               [&] { return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address); });
    systemCall("listen", [&] { return ::listen(socket, SOMAXCONN); });
}

int ListeningSocket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    systemCall("getsockname", [&] {
        return ::getsockname(descriptor_.get(), reinterpret_cast<sockaddr*>(&address), &size);
    });
    return ntohs(address.sin_port);
}

std::optional<Socket> ListeningSocket::accept() {
    // The peer may be gone by the time that anybody asks where it was.
    sockaddr_in peer{};
    try {
        FileDescriptor connection(systemCall("accept", [&] {
            socklen_t size = sizeof peer;
            return ::accept4(descriptor_.get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        }));
        return Socket(std::move(connection), addressText(peer));
    } catch (const std::system_error& failure) {
        // This is how the system says that the socket is not listening.
        if (failure.code() == std::errc::invalid_argument)
            return std::nullopt;
        throw;
    }
}

void ListeningSocket::interrupt() const {
    ::shutdown(descriptor_.get(), SHUT_RDWR);
}

} // namespace platform
