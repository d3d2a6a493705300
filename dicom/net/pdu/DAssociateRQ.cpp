/*
 * Reads an association request in two steps on one stream, the fixed fields and then the items up
 * to its end, and makes titles fit for a log.
 */
#include "dicom/net/pdu/DAssociateRQ.h"

#include "dicom/core/Text.h"

namespace dicom {

std::string AssociationTitles::shown(const std::array<char, 16>& title) {
    std::string_view text(title.data(), title.size());
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For a title of spaces only, the search gives npos, and npos + 1 wraps to 0, so the text
    // stays empty.
    text = text.substr(0, text.find_last_not_of(std::string_view(" \0", 2)) + 1);
    return "\"" + printableBytes(text) + "\"";
}

void DAssociateRQ::readFixedFields(DStreamBase& stream) {
    protocolVersion = readBigEndian<std::uint16_t>(stream);
    skipReserved<2>(stream);
    stream.read(&titles, sizeof titles);
}

void DAssociateRQ::readItems(DStreamBase& stream) {
    // The first item is taken as the application context without a look at its type.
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
