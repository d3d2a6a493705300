/*
 * Gives an accepted connection an entry, and with it a thread, in a list.
 */
#include "dicom/net/server/CListenerSocket.h"

#include "dicom/core/Log.h"

namespace dicom {

void CListenerSocket::OnAccept(platform::Socket connection) {
    log("CListenerSocket: Connection accepted");
    // Ended threads stay listed until another connection arrives.
    connections_.remove_if([](const CServerThread& thread) { return thread.hasEnded(); });
    connection.tuneForDialogue();
    connections_.emplace_back(std::move(connection), settings_);
}

} // namespace dicom
