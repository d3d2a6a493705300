/*
 * Reads the body of a proposed context and writes an accepted one, which answers with its ID and a
 * single transfer syntax.
 */
#include "dicom/net/pdu/DPresentationContextItem.h"

namespace dicom {

void DPresentationContextItem::readBody(DStreamBase& item) {
    id = readBigEndian<ContextID>(item);
    skipReserved<3>(item);
    abstractSyntax.read(item);
    // Whatever follows the abstract syntax counts as a transfer syntax, in the order sent.
    while (!item.atEnd())
        transferSyntaxes.emplace_back().read(item);
}

void PresentationContext::writeAC(DStreamBase& stream) const {
    writeItem(stream, ItemType::AcceptedContext, [this](DStreamBase& body) {
        constexpr std::uint8_t acceptance = 0;
        writeBigEndian(body, id, reservedByte, acceptance, reservedByte);
        DTransferSyntaxSubItem{transferSyntax}.write(body);
    });
}

} // namespace dicom
