#pragma once

#include "dicom/net/transport/CCustomSocket.h"

namespace dicom {

/// Reads the body of the PDU that a socket has just received.
class DTCPStream final : public DStreamBase {
public:
    explicit DTCPStream(CCustomSocket& socket) : DStreamBase(StreamMode::Input), socket_(socket) {
        setLimit(socket.bodyLeft());
    }

private:
    void readBytes(std::span<std::byte> bytes) override { socket_.readBody(bytes); }
    void writeBytes(std::span<const std::byte>) override { failWrite(); }

    CCustomSocket& socket_;
};

} // namespace dicom
