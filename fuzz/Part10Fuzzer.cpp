// The input is a DICOM file. It is opened as the viewer does, and as the indexer does, which passes over the
// pixels; whatever decodes has to survive being stored: it is written, and decodes again with every attribute
// that was present unchanged. An absent one may be written empty, so only from the first copy on does the
// whole dump stay the same.

#include "dicom/app/DApplication.h"
#include "dicom/core/DStreamBuffer.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/DFileContext.h"
#include "fuzz/ElementMutation.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/Viewing.h"
#include "tests/support/Files.h"
#include "viewer/documents/CDicomImageTestDoc.h"

namespace fuzz {
namespace {

using namespace dicom;

std::shared_ptr<SOP> readUnlessRefused(const std::string& path) {
    try {
        return DFileContext(path, platform::Links::Follow).read();
    } catch (const DException&) {
        return nullptr;
    }
}

/// Only an object that names its own class can be a file.
bool namesItsClass(const SOP& object) {
    const auto* common = dynamic_cast<const AbstractSOPCommonMod*>(&object);
    return common && common->getSOPClassUID() == object.getSOPClassUID();
}

std::shared_ptr<SOP> copyThrough(const std::string& path, const SOP& object) {
    DFileContext(path, platform::Links::Follow).write(object);
    return DFileContext(path, platform::Links::Follow).read();
}

std::string elementOf(const AttributeDescriptor& attribute, const AttributeValue& value) {
    DStreamBuffer stream;
    ElementWriter writer(stream, ImplicitVRLittleEndian::syntax);
    value.write(writer, attribute.tag, attribute.vr);
    return {reinterpret_cast<const char*>(stream.bytes().data()), stream.bytes().size()};
}

/// A dump alone shows only the size of pixel data, and the defaults of what an item lacks.
std::string contentOf(const AttributeDescriptor& attribute, const AttributeValue& value) {
    std::string dump = attribute.vr == "SQ" ? "" : value.toString();
    // A text of nothing but blanks keeps the one that pads it.
    std::erase(dump, ' ');
    return elementOf(attribute, value) + dump;
}

void requireKept(const DataSet& original, const DataSet& copy) {
    for (std::size_t row = 0; row < original.table().rows().size(); ++row) {
        const AttributeDescriptor& attribute = *original.table().rows()[row].attribute;
        const AttributeValue& value = original.valueAt(row);
        // Unless it is required, a list of length 0 reads as absent.
        if (!original.isPresentAt(row) || value.isListWithoutValues())
            continue;
        require(copy.isPresentAt(row) &&
                    contentOf(attribute, copy.valueAt(row)) == contentOf(attribute, value),
                "a copy keeps " + std::string(attribute.name));
    }
}

/// The indexer reads only the attributes, and passes over the pixels and the items: it has to take and refuse
/// what reading takes and refuses, and find the same attributes, with sequences that hold no items. (It holds
/// a data set to a peer's limit of parts, which no input of the fuzzer's length reaches.)
void requirePassedOverAlike(const std::string& path, const SOP* original) {
    std::shared_ptr<const SOP> attributes;
    try {
        attributes = DFileContext(path, platform::Links::Follow).readAttributes();
    } catch (const DException&) {
    }
    require(!attributes == !original, "passing over the pixels and items refuses what reading refuses");
    if (!original)
        return;
    const DataSet& read = original->content();
    for (std::size_t row = 0; row < read.table().rows().size(); ++row) {
        const AttributeDescriptor& attribute = *read.table().rows()[row].attribute;
        const AttributeValue& value = attributes->content().valueAt(row);
        const bool passedOver = attribute.tag == pixelDataTag || value.itemTable();
        require(attributes->content().isPresentAt(row) == read.isPresentAt(row) &&
                    (passedOver || contentOf(attribute, value) == contentOf(attribute, read.valueAt(row))),
                "passing over the pixels and items reads " + std::string(attribute.name) + " alike");
    }
}

} // namespace

bool mutateStructure(std::string& file, Random& random) {
    constexpr std::size_t groupLengthOffset = 140;
    const std::size_t start =
        groupLengthOffset + sizeof(std::uint32_t) + plainAt<std::uint32_t>(file, groupLengthOffset);
    std::string dataSet = file.substr(std::min(start, file.size()));
    if (!mutateAnElement(dataSet, random))
        return false;
    file = file.substr(0, start) + dataSet;
    return true;
}

void tryInput(std::string_view input) {
    static const test::TemporaryFolder folder;
    DApplication application;
    application.fillRegistry();

    test::writeFile(folder / "original", input);
    const auto original = readUnlessRefused(folder / "original");
    requirePassedOverAlike(folder / "original", original.get());
    if (!original)
        return;
    view<viewer::CDicomImageTestDoc>(folder / "original");
    if (!namesItsClass(*original))
        return;

    const auto copy = copyThrough(folder / "copy", *original);
    requireKept(original->content(), copy->content());
    require(copyThrough(folder / "copy", *copy)->toString() == copy->toString(),
            "a copy of a copy has the same dump");
}

} // namespace fuzz
