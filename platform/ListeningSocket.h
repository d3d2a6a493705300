#pragma once

#include "platform/Socket.h"

namespace platform {

/// A TCP port, open on every IPv4 address of the machine.
class ListeningSocket {
public:
    /// Port 0 asks for any free one.
    explicit ListeningSocket(int port);

    int port() const;

    /// Waits for the next connection. There is none after interrupt().
    std::optional<Socket> accept();

    /// Stops listening. It may be called from another thread.
    void interrupt() const;

private:
    FileDescriptor descriptor_;
};

} // namespace platform
