#pragma once

#include "dicom/net/association/DTCPContext.h"

namespace dicom {

/// The server's end of one connection, over any connected socket.
class CServerSocket : public CCustomSocket {
public:
    /// Both arguments have to outlive this object.
    CServerSocket(platform::Socket& socket, const ServerSettings& settings)
        : CCustomSocket(socket), socket_(socket), settings_(settings), context_(*this, settings) {}

    /// Serves the peer until the connection is over. Failures are logged, not thrown.
    void serve();

private:
    /// Handles the next PDU or message. False once the connection has ended between two of them.
    bool OnReceive();
    /// The log's line on a connection that is over without a PDU that ends it.
    std::string endingOf(Arrival arrival, bool isEstablished) const;
    void awaitPeersClose();

    platform::Socket& socket_;
    const ServerSettings& settings_;
    DTCPContext context_;
};

} // namespace dicom
