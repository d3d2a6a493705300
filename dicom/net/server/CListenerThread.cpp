#include "dicom/net/server/CListenerThread.h"

#include "dicom/core/Log.h"
#include "dicom/core/Text.h"
#include "dicom/object/Library.h"

#include <system_error>

namespace dicom {
namespace {

// A lack of descriptors, threads or memory lasts until some connection ends.
constexpr std::chrono::milliseconds pauseAfterFailure{100};

std::string serverName(int port) {
    return "DICOM server [AE:" + library().ownAETitle.text + "] [port:" + intToString(port) + "]";
}

} // namespace

CListenerThread::CListenerThread(ServerSettings settings) : settings_(std::move(settings)) {
    try {
        socket_.emplace(settings_.port);
    } catch (const std::system_error& failure) {
        logException(failure);
        log("DApplication: " + serverName(settings_.port) + " failed to initalize");
        return;
    }
    log("DApplication:  " + serverName(socket_->port()) + " initiated ");
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

CListenerThread::~CListenerThread() {
    if (socket_)
        socket_->interrupt();
}

std::optional<int> CListenerThread::port() const {
    return socket_ ? std::optional(socket_->port()) : std::nullopt;
}

void CListenerThread::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            while (auto connection = socket_->accept())
                OnAccept(std::move(*connection));
            return;
        } catch (const std::exception& failure) {
            logException(failure);
            std::this_thread::sleep_for(pauseAfterFailure);
        }
    }
}

void CListenerThread::OnAccept(platform::Socket connection) {
    log("CListenerSocket: Connection accepted");
    connections_.remove_if([](const CServerThread& thread) { return thread.hasEnded(); });
    connection.tuneForDialogue();
    connections_.emplace_back(std::move(connection), settings_);
}

} // namespace dicom
