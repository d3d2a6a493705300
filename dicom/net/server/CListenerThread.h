#pragma once

#include "dicom/net/server/CServerThread.h"
#include "platform/ListeningSocket.h"

#include <list>

namespace dicom {

/// The DICOM server: it listens on a port, and gives each connection a thread.
class CListenerThread {
public:
    /// When this returns the server is listening, or has logged why not.
    explicit CListenerThread(ServerSettings settings);

    /// Stops listening, breaks off every connection and waits for their threads.
    ~CListenerThread();

    /// The port that is being listened on; none if that failed.
    std::optional<int> port() const;

private:
    void run(const std::stop_token& stop);
    void OnAccept(platform::Socket connection);

    const ServerSettings settings_;
    std::optional<platform::ListeningSocket> socket_;
    std::list<CServerThread> connections_;
    std::jthread thread_;
};

} // namespace dicom
