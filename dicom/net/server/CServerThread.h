#pragma once

#include "dicom/net/association/ServerSettings.h"
#include "platform/Socket.h"

#include <mutex>
#include <thread>

namespace dicom {

/// The thread of one connection. It closes its socket and ends when the connection is over.
class CServerThread {
public:
    /// The settings have to outlive the thread.
    CServerThread(platform::Socket socket, const ServerSettings& settings);

    /// Breaks the connection off and waits for the thread. A file that is being written is completed.
    ~CServerThread();

    bool hasEnded() const;

private:
    void run(const ServerSettings& settings);

    /// Keeps the socket from being closed while another thread interrupts it.
    mutable std::mutex mutex_;
    std::optional<platform::Socket> socket_;
    std::jthread thread_;
};

} // namespace dicom
