/*
 * Builds PDUs and command sets as byte strings and parses command sets back. Composition runs from
 * the inside out: each wrapper puts a header with the length in front of a finished body, so a
 * nested item must be complete before it is wrapped. PDU headers and items are big endian, while
 * command set elements are implicit VR little endian, which is why their numbers pass through
 * `reversed`.
 */
#include "tests/dicom/net/support/Wire.h"

#include "tests/dicom/support/Bytes.h"

#include <stdexcept>

namespace test {
namespace {

std::string reversed(std::string_view bytes) {
    return {bytes.rbegin(), bytes.rend()};
}

std::size_t fromLittleEndian(std::string_view bytes) {
    return fromBigEndian(reversed(bytes));
}

std::string paddedTitle(std::string_view title) {
    // A title must have at most 16 characters, as the unsigned subtraction would wrap for a longer
    // one.
    return std::string(title).append(16 - title.size(), ' ');
}

} // namespace

std::string bigEndian(std::size_t number, std::size_t width) {
    std::string result;
    // Highest byte first: 258 in two bytes gives 258 >> 8 = 1, then 2. Bits beyond the width are
    // dropped.
    while (width-- > 0)
        result += static_cast<char>(number >> (8 * width));
    return result;
}

std::size_t fromBigEndian(std::string_view bytes) {
    std::size_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

std::string pdu(int type, std::string_view body) {
    return (bigEndian(type, 1) + '\0' + bigEndian(body.size(), 4)).append(body);
}

std::string item(int type, std::string_view body) {
    // The length has only two bytes here, so a body must stay below 65536 bytes.
    return (bigEndian(type, 1) + '\0' + bigEndian(body.size(), 2)).append(body);
}

std::string pdv(int contextID, Control control, std::string_view fragment) {
    // The length also counts the context ID and the control byte: a fragment of 10 bytes gives 12.
    return (bigEndian(fragment.size() + 2, 4) + bigEndian(contextID, 1) + bigEndian(control, 1))
        .append(fragment);
}

std::string pData(std::string_view pdvs) {
    return pdu(4, pdvs);
}

std::string AssociateRequest::bytes() const {
    std::string body = bigEndian(protocolVersion, 2) + bigEndian(0, 2) + paddedTitle(called) +
                       paddedTitle(calling) + std::string(32, '\0') + item(0x10, "1.2.840.10008.3.1.1.1");
    for (const Proposal& context : contexts) {
        std::string content = bigEndian(context.id, 1) + bigEndian(0, 3) + item(0x30, context.abstractSyntax);
        for (const std::string_view syntax : context.transferSyntaxes)
            content += item(0x40, syntax);
        body += item(0x20, content);
    }
    // User information comes after the contexts; `userItems` goes in as it is and must hold whole
    // sub-items.
    return pdu(1,
               body + item(0x50, item(0x51, bigEndian(maximumLength, 4)) + item(0x52, "1.2.3") + userItems));
}

CommandSet CommandSet::request(std::uint16_t field, std::string_view sopClassUID) {
    const bool namesRequestedClass = field == 0x0120 || field == 0x0130;
    return CommandSet()
        .set(namesRequestedClass ? requestedClass : affectedClass, sopClassUID)
        .set(commandField, field)
        .set(messageID, 7)
        .set(priority, 2)
        .set(dataSetType, 0x0101);
}

CommandSet CommandSet::storeRequest(std::string_view sopClassUID, std::string_view instanceUID) {
    return request(0x0001, sopClassUID).set(affectedInstance, instanceUID).withDataSet();
}

CommandSet CommandSet::storeResponse(const CommandSet& request, std::uint16_t statusValue) {
    return CommandSet()
        .set(commandField, 0x8001)
        .set(respondsTo, request.number(messageID))
        .set(dataSetType, 0x0101)
        .set(status, statusValue);
}

CommandSet CommandSet::parse(std::string_view bytes) {
    // The group length counts what follows its own element of 8 + 4 bytes, hence the 12.
    if (!bytes.starts_with(test::bytes("00 00 00 00 04 00 00 00")) ||
        fromLittleEndian(bytes.substr(8, 4)) != bytes.size() - 12)
        throw std::runtime_error("the command set's group length is wrong");

    CommandSet command;
    for (bytes.remove_prefix(12); !bytes.empty();) {
        const std::size_t length = fromLittleEndian(bytes.substr(4, 4));
        command.values[fromLittleEndian(bytes.substr(2, 2))] = bytes.substr(8, length);
        // An element that claims more than is left makes this throw std::out_of_range.
        bytes = bytes.substr(8 + length);
    }
    return command;
}

std::string CommandSet::bytes() const {
    std::string group;
    // The map iterates in ascending element order, the order that a command set needs.
    for (const auto& [element, value] : values)
        group += implicitElement({0, element}, value);
    return implicitElement({0, 0}, reversed(bigEndian(group.size(), 4))) + group;
}

CommandSet& CommandSet::set(Element element, std::uint16_t number) {
    values[element] = reversed(bigEndian(number, 2));
    return *this;
}

CommandSet& CommandSet::set(Element element, std::string_view uid) {
    // Values have even length: "1.2.3" gets one zero byte, which `uid` cuts off again.
    values[element] = std::string(uid).append(uid.size() % 2, '\0');
    return *this;
}

std::uint16_t CommandSet::number(Element element) const {
    return fromLittleEndian(values.at(element));
}

} // namespace test
