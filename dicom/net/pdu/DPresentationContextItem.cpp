#include "dicom/net/pdu/DPresentationContextItem.h"

namespace dicom {

void DPresentationContextItem::readBody(DStreamBase& item) {
    id = readBigEndian<ContextID>(item);
    skipReserved<3>(item);
    abstractSyntax = readUIDItem(item);
    while (!item.atEnd())
        transferSyntaxes.push_back(readUIDItem(item));
}

void PresentationContext::writeAC(DStreamBase& stream) const {
    writeItem(stream, ItemType::AcceptedContext, [this](DStreamBase& body) {
        constexpr std::uint8_t acceptance = 0;
        writeBigEndian(body, id, reservedByte, acceptance, reservedByte);
        writeTextItem(body, ItemType::TransferSyntax, transferSyntax.text);
    });
}

} // namespace dicom
