/*
 * Reads and writes the user information of an association. Reading hands each sub-item to the
 * member whose type it bears; writing wraps all of them in one item, whose length writeItem()
 * works out.
 */
#include "dicom/net/pdu/DUserInformationItem.h"

namespace dicom {
namespace {

std::pair<UI, Roles> readRoleSelection(ItemReader& item) {
    // The UID has a 16-bit length of its own inside the item, because the two role bytes follow
    // it.
    const UI sopClassUID = item.readText(readBigEndian<std::uint16_t>(item));
    // Two statements fix the order of the reads: the user byte, then the provider byte. Any value
    // but 0 counts as true.
    const bool user = readBigEndian<std::uint8_t>(item) != 0;
    const bool provider = readBigEndian<std::uint8_t>(item) != 0;
    return {sopClassUID, {user, provider}};
}

void writeRoleSelection(DStreamBase& stream, std::string_view sopClassUID, Roles roles) {
    writeItem(stream, ItemType::RoleSelection, [&](DStreamBase& body) {
        writeBigEndian(body, static_cast<std::uint16_t>(sopClassUID.size()));
        body.write(sopClassUID.data(), sopClassUID.size());
        writeBigEndian(body, std::uint8_t{roles.user}, std::uint8_t{roles.provider});
    });
}

} // namespace

void DMaximumLengthSubItem::write(DStreamBase& stream) const {
    writeItem(stream, type, [this](DStreamBase& body) { writeBigEndian(body, length); });
}

void DUserInformationItem::readSubItems(DStreamBase& item) {
    // The ItemReader has taken the whole sub-item off the stream, so one that no branch reads, or
    // reads only in part, does not shift the next. If a SOP class comes twice, insert() keeps its
    // first roles.
    while (!item.atEnd()) {
        ItemReader subItem(item);
        if (subItem.type() == maximum.type)
            maximum.readValue(subItem);
        else if (subItem.type() == implementationClass.type)
            implementationClass.readValue(subItem);
        else if (subItem.type() == ItemType::RoleSelection)
            roles.insert(readRoleSelection(subItem));
        else if (subItem.type() == implementationVersion.type)
            implementationVersion.readValue(subItem);
    }
}

void DUserInformationItem::write(DStreamBase& stream) const {
    writeItem(stream, ItemType::UserInformation, [this](DStreamBase& body) {
        maximum.write(body);
        implementationClass.write(body);
        for (const auto& [sopClassUID, rolesForClass] : roles)
            writeRoleSelection(body, sopClassUID.text, rolesForClass);
        implementationVersion.write(body);
    });
}

} // namespace dicom
