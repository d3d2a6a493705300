#pragma once

#include "dicom/net/server/CListenerSocket.h"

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
    /// Whether the port could be had.
    bool InitInstance();
    void run(const std::stop_token& stop);

    const ServerSettings settings_;
    std::optional<CListenerSocket> socket_;
    std::jthread thread_;
};

} // namespace dicom
