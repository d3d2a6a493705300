#include "platform/ListeningSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>

namespace platform {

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
    try {
        return Socket(FileDescriptor(systemCall(
            "accept", [&] { return ::accept4(descriptor_.get(), nullptr, nullptr, SOCK_CLOEXEC); })));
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
