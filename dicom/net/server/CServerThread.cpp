#include "dicom/net/server/CServerThread.h"

#include "dicom/net/server/CServerSocket.h"

namespace dicom {

CServerThread::CServerThread(platform::Socket socket, const ServerSettings& settings)
    : socket_(std::move(socket)), thread_([this, &settings] { run(settings); }) {}

CServerThread::~CServerThread() {
    const std::scoped_lock lock(mutex_);
    if (socket_)
        socket_->interrupt();
}

bool CServerThread::hasEnded() const {
    const std::scoped_lock lock(mutex_);
    return !socket_;
}

void CServerThread::run(const ServerSettings& settings) {
    try {
        CServerSocket(*socket_, settings).serve();
    } catch (const std::bad_alloc&) {
        // There was not even the memory to log a failure. The other connections may still have theirs.
    }
    const std::scoped_lock lock(mutex_);
    socket_.reset();
}

} // namespace dicom
