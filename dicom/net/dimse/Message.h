#pragma once

#include "dicom/net/dimse/Commands.h"
#include "dicom/net/transport/PDataReader.h"

namespace dicom {

/// A DIMSE message from the peer. Its command set has arrived; its data set is still on the connection.
class Message {
public:
    /// Reads the command set that starts in the socket's received P-DATA-TF. It throws only if that does
    /// not even say what the message is and where it ends, or how to answer a request, and the socket is then
    /// out of step.
    explicit Message(CCustomSocket& socket);

    ContextID contextID() const { return reader_.contextID(); }
    Command command() const { return command_; }
    std::uint16_t messageID() const { return messageID_; }
    bool hasDataSet() const { return hasDataSet_; }

    /// The whole command set, as one of the records of Commands.h.
    template <std::derived_from<DataSet> CommandRecord>
    CommandRecord decodeCommand() const {
        CommandRecord record;
        decodeCommandInto(record);
        return record;
    }

    /// The stream of the data set. Throws DException if there is none.
    DStreamBase& dataSet();

    /// Drops what is left of the message, and returns once its last fragment has arrived.
    void finish();

private:
    void receiveCommandSet();
    void decodeCommandInto(DataSet& record) const;

    TCP_PDATA::Reader reader_;
    std::vector<std::byte> commandSet_;
    Command command_{};
    std::uint16_t messageID_ = 0;
    bool hasDataSet_ = false;
    bool inDataSet_ = false;
};

} // namespace dicom
