#include "dicom/net/pdu/DAssociateRQ.h"

namespace dicom {

void DAssociateRQ::read(DStreamBase& stream) {
    protocolVersion = readBigEndian<std::uint16_t>(stream);
    skipReserved<2>(stream);
    stream.read(&titles, sizeof titles);
    applicationContext.read(stream);

    while (!stream.atEnd()) {
        ItemReader item(stream);
        if (item.type() == ItemType::ProposedContext)
            presentationContexts.emplace_back().readBody(item);
        else if (item.type() == ItemType::UserInformation)
            userInformation.readSubItems(item);
    }
}

} // namespace dicom
