/*
 * Opens the port on the constructing thread, then accepts connections on a second one. That thread
 * and the destructor share the socket, which the destructor interrupts to end the accepting.
 */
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
    // Without a port no thread starts, so run can use socket_ without checking it.
    if (InitInstance())
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

bool CListenerThread::InitInstance() {
    try {
        socket_.emplace(settings_);
    } catch (const std::system_error& failure) {
        logException(failure);
        log("DApplication: " + serverName(settings_.port) + " failed to initalize");
        return false;
    }
    log("DApplication:  " + serverName(socket_->port()) + " initiated ");
    return true;
}

CListenerThread::~CListenerThread() {
    // This has to precede the destruction of the members. thread_, declared last, goes first and
    // joins run, which could otherwise still be waiting in accept; socket_ and its connections go
    // after it.
    if (socket_)
        socket_->interrupt();
}

std::optional<int> CListenerThread::port() const {
    return socket_ ? std::optional(socket_->port()) : std::nullopt;
}

void CListenerThread::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            // An empty result ends the thread. An exception leaves only the inner loop, so
            // accepting resumes after the pause.
            while (auto connection = socket_->accept())
                socket_->OnAccept(std::move(*connection));
            return;
        } catch (const std::exception& failure) {
            logException(failure);
            std::this_thread::sleep_for(pauseAfterFailure);
        }
    }
}

} // namespace dicom
