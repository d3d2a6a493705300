#include "dicom/net/dimse/Message.h"

#include "dicom/core/DStreamBuffer.h"

namespace dicom {
namespace {

// A real command set has a few hundred bytes.
constexpr std::size_t maxCommandSetSize = CCustomSocket::maxReceivedLength;

/// What it takes to answer or pass over a message, whatever else is wrong with it.
struct Envelope : Record<Envelope> {
    DICOM_COMMAND_ATTRIBUTES((CommandField, type1), (MessageID, type3), (DataSetType, type1))
};

/// A request, but for C-CANCEL, which refers to another, cannot be answered without its own ID.
struct RequestEnvelope : Record<RequestEnvelope> {
    DICOM_COMMAND_ATTRIBUTES((CommandField, type1), (MessageID, type1), (DataSetType, type1))
};

bool carriesItsID(Command command) {
    return command != responseTo(command) && command != Command::CCancelRq;
}

} // namespace

Message::Message(CCustomSocket& socket) : reader_(socket) {
    try {
        receiveCommandSet();
        const auto envelope = decodeCommand<Envelope>();
        command_ = static_cast<Command>(envelope.getCommandField().value);
        messageID_ = carriesItsID(command_) ? decodeCommand<RequestEnvelope>().getMessageID().value
                                            : envelope.getMessageID().value;
        hasDataSet_ = envelope.getDataSetType().value != noDataSet;
    } catch (...) {
        socket.loseStep();
        throw;
    }
}

void Message::receiveCommandSet() {
    reader_.expect(TCP_PDATA::Section::CommandSet);
    while (!reader_.atEnd()) {
        const std::size_t start = commandSet_.size();
        const std::size_t count = reader_.fragmentLeft();
        if (start + count > maxCommandSetSize)
            throw DPDATA_Exception("Command Set too long");
        commandSet_.resize(start + count);
        reader_.read(&commandSet_[start], count);
    }
}

void Message::decodeCommandInto(DataSet& record) const {
    DStreamBuffer stream(commandSet_);
    CommandCoder().decode(stream, record);
}

DStreamBase& Message::dataSet() {
    if (!hasDataSet_)
        throw DException("DTCPContext: the message has no data set");
    if (!std::exchange(inDataSet_, true))
        reader_.expect(TCP_PDATA::Section::DataSet);
    return reader_;
}

void Message::finish() {
    if (hasDataSet_)
        dataSet();
    reader_.skipSection();
}

} // namespace dicom
