/*
 * Turns data sets into byte strings and back for the tests, with DStreamBuffer between the strings
 * and the library's coders. Expected bytes can be spelled out in a short notation or built as
 * single elements, then compared with what encode returns or passed to decode.
 */
#include "tests/dicom/support/Bytes.h"

#include "dicom/core/DStreamBuffer.h"

namespace test {
namespace {

std::string textOf(const dicom::DStreamBuffer& stream) {
    // The size is passed along because the bytes may include zeros, at which a plain C string
    // would end.
    return {reinterpret_cast<const char*>(stream.bytes().data()), stream.bytes().size()};
}

} // namespace

// Takes one token per round. For 'AB' the closing quote is at 3, so length is 4 and the two
// characters between the quotes are added. Spaces separate tokens but are kept inside quotes. A
// text needs its closing quote and a number both its digits.
std::string bytes(std::string_view notation) {
    std::string result;
    while (!notation.empty()) {
        std::size_t length = 1;
        if (notation.front() == '\'') {
            length = notation.find('\'', 1) + 1;
            result += notation.substr(1, length - 2);
        } else if (notation.front() != ' ') {
            length = 2;
            result += static_cast<char>(std::stoi(std::string(notation.substr(0, length)), nullptr, 16));
        }
        notation.remove_prefix(length);
    }
    return result;
}

std::string implicitElement(dicom::Tag tag, std::string_view value) {
    dicom::DStreamBuffer stream;
    // The length is that of the value as given; nothing is padded, so a caller adds the space to
    // an odd text.
    dicom::ElementWriter(stream, dicom::ImplicitVRLittleEndian::syntax)
        .writeElementHeader(tag, {}, value.size());
    return textOf(stream).append(value);
}

std::string encode(const dicom::DataSet& dataSet, const dicom::TransferSyntax& syntax) {
    dicom::DStreamBuffer stream;
    dicom::DataSetCoder(syntax).encode(stream, dataSet);
    return textOf(stream);
}

void decode(std::string_view bytes,
            dicom::DataSet& dataSet,
            const dicom::TransferSyntax& syntax,
            dicom::Reading reading) {
    dicom::DStreamBuffer stream(std::as_bytes(std::span(bytes)));
    dicom::DataSetCoder(syntax).decode(stream, dataSet, reading);
}

bool holdsElement(std::string_view bytes,
                  const dicom::AttributeDescriptor& attribute,
                  const dicom::TransferSyntax& syntax) {
    // The table lists only the attribute sought, and as optional.
    const dicom::ListedAttribute onlyThis[] = {{&attribute, dicom::type3}};
    const auto table = dicom::AttributeTable::ofRecord({onlyThis});
    dicom::DStreamBuffer stream(std::as_bytes(std::span(bytes)));
    return dicom::ElementReader(stream, syntax).hasElement(attribute.tag, table);
}

} // namespace test
