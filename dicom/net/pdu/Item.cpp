/*
 * Frames items as a header and a body. ItemReader copies a body out of the enclosing stream and is
 * then a stream over that copy, so items nest; writeItem() does the reverse.
 */
#include "dicom/net/pdu/Item.h"

#include "dicom/core/DException.h"
#include "dicom/core/DStreamBuffer.h"

namespace dicom {

void DItemHeader::read(DStreamBase& stream) {
    type = readBigEndian<ItemType>(stream);
    skipReserved<1>(stream);
    length = readBigEndian<std::uint16_t>(stream);
}

void DItemHeader::write(DStreamBase& stream) const {
    writeBigEndian(stream, type, reservedByte, length);
}

ItemReader::ItemReader(DStreamBase& enclosing) : DStreamBase(StreamMode::Input) {
    header_.read(enclosing);
    body_.resize(header_.length);
    enclosing.read(body_.data(), body_.size());
    // The limit is what ends atEnd() loops over this item and what readRest() measures against.
    setLimit(body_.size());
}

std::string ItemReader::readText(std::size_t length) {
    std::string text(length, '\0');
    read(text.data(), length);
    return text;
}

void ItemReader::readBytes(std::span<std::byte> bytes) {
    // byteCount() is the position in the body, so it must not yet include the bytes asked for
    // here.
    const auto unread = std::span(body_).subspan(byteCount());
    if (bytes.size() > unread.size())
        throw DException("DBufferList: internal messaging error");
    std::ranges::copy(unread.first(bytes.size()), bytes.begin());
}

void writeItem(DStreamBase& stream, ItemType type, const std::function<void(DStreamBase& body)>& writeBody) {
    // The length goes out before the body, so the body is collected first. A transfer syntax of 17
    // characters gives type 0x40, a reserved byte, 0x0011 and then the text.
    DStreamBuffer body;
    writeBody(body);
    DItemHeader{type, static_cast<std::uint16_t>(body.byteCount())}.write(stream);
    stream.write(body.bytes().data(), body.bytes().size());
}

void writeTextItem(DStreamBase& stream, ItemType type, std::string_view text) {
    writeItem(stream, type, [text](DStreamBase& body) { body.write(text.data(), text.size()); });
}

} // namespace dicom
