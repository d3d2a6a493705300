/*
 * Writes the body of an acceptance in wire order: the version, the titles copied from the request,
 * the application context, every entry of presentationContexts, and the user information.
 */
#include "dicom/net/pdu/DAssociateAC.h"

namespace dicom {
namespace {

constexpr std::string_view dicomApplicationContext = "1.2.840.10008.3.1.1.1";

} // namespace

void DAssociateAC::write(DStreamBase& stream) const {
    writeBigEndian(stream, protocolVersion1, reservedByte, reservedByte);
    stream.write(&titles, sizeof titles);
    DApplicationContextItem{dicomApplicationContext}.write(stream);
    for (const PresentationContext& context : presentationContexts)
        context.writeAC(stream);
    userInformation.write(stream);
}

} // namespace dicom
