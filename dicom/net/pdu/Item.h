#pragma once

// The items and sub-items of the association PDUs: a type, a 16-bit length and a body.

#include "dicom/core/StringValues.h"
#include "dicom/net/transport/NetworkOrder.h"

#include <functional>
#include <vector>

namespace dicom {

enum class ItemType : std::uint8_t {
    ApplicationContext = 0x10,
    ProposedContext = 0x20,
    AcceptedContext = 0x21,
    AbstractSyntax = 0x30,
    TransferSyntax = 0x40,
    UserInformation = 0x50,
    MaximumLength = 0x51,
    ImplementationClassUID = 0x52,
    RoleSelection = 0x54,
    ImplementationVersionName = 0x55,
};

struct DItemHeader {
    void read(DStreamBase& stream);
    void write(DStreamBase& stream) const;

    ItemType type{};
    std::uint16_t length = 0;
};

/// Takes the next item from a stream, whole, and reads its body.
class ItemReader final : public DStreamBase {
public:
    explicit ItemReader(DStreamBase& enclosing);

    ItemType type() const { return header_.type; }

    std::string readText(std::size_t length);
    std::string readRest() { return readText(limit() - byteCount()); }

private:
    void readBytes(std::span<std::byte> bytes) override;
    void writeBytes(std::span<const std::byte>) override { failWrite(); }

    DItemHeader header_;
    std::vector<std::byte> body_;
};

void writeItem(DStreamBase& stream, ItemType type, const std::function<void(DStreamBase& body)>& writeBody);

/// The text goes out without padding.
void writeTextItem(DStreamBase& stream, ItemType type, std::string_view text);

/// An item that holds nothing but a UID.
template <ItemType Type>
struct UIDItem {
    static constexpr ItemType type = Type;

    /// Takes the next item for this one, whatever its type.
    void read(DStreamBase& stream) {
        ItemReader item(stream);
        readValue(item);
    }

    void readValue(ItemReader& item) { uid = item.readRest(); }

    void write(DStreamBase& stream) const { writeTextItem(stream, type, uid.text); }

    UI uid;
};

} // namespace dicom
