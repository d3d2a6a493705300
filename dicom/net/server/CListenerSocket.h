#pragma once

#include "dicom/net/server/CServerThread.h"
#include "platform/ListeningSocket.h"

#include <list>

namespace dicom {

/// The server's port and the connections that have come in on it. Destroying it breaks them off.
class CListenerSocket : public platform::ListeningSocket {
public:
    /// The settings have to outlive this object. Throws std::system_error if the port cannot be had.
    explicit CListenerSocket(const ServerSettings& settings)
        : ListeningSocket(settings.port), settings_(settings) {}

    /// Gives the connection a thread.
    void OnAccept(platform::Socket connection);

private:
    const ServerSettings& settings_;
    std::list<CServerThread> connections_;
};

} // namespace dicom
