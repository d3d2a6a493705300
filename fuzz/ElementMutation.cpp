/*
 * Gives libFuzzer a custom mutator that works on whole data elements. LLVMFuzzerCustomMutator()
 * passes a copy of the input to mutateStructure(), which the linking program defines and which can
 * call mutateAnElement() on a data set that it finds. That function splits the data set into
 * elements, picks one of them and one kind of change, and edits the bytes in place. If the
 * structure cannot be changed, LLVMFuzzerMutate() works on the plain bytes.
 */
#include "fuzz/ElementMutation.h"

#include "dicom/app/DApplication.h"
#include "dicom/net/query/PatientRootQRMod.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using namespace dicom;

constexpr std::size_t mostGrowth = 8;

// Filled by plainAt() straight from the bytes, so the fields must keep the order and sizes of an
// implicit VR header: tag, then 32-bit length.
struct Header {
    Tag tag;
    std::uint32_t length;
};

/// What follows a header of undefined length counts as further elements, not as its value.
struct Element {
    Tag tag;
    std::size_t start;
    std::size_t valueSize;
};

std::vector<Element> elementsOf(std::string_view dataSet) {
    std::vector<Element> elements;
    std::size_t next = 0;
    while (next < dataSet.size()) {
        // If too few bytes are left for a header, this yields zeros, and next then runs past the
        // end.
        const auto [tag, length] = plainAt<Header>(dataSet, next);
        elements.push_back({tag, next, length == undefinedLength ? 0 : length});
        next += sizeof(Header) + elements.back().valueSize;
    }
    // The elements must fill the data set exactly. With 5 bytes left over, next ends 3 beyond the
    // size and the whole parse is rejected.
    return next == dataSet.size() ? elements : std::vector<Element>();
}

// Duplicates are kept, so a tag that several classes share is drawn more often.
std::vector<Tag> tagsOfImagesAndQueries() {
    std::vector<Tag> tags;
    const auto add = [&tags](const DataSet& dataSet) {
        for (const AttributeTable::Row& row : dataSet.table().rows())
            tags.push_back(row.attribute->tag);
    };
    DApplication application;
    application.fillRegistry();
    for (const test::ImageClass imageClass : test::allImageClasses)
        add(test::SampleImage{imageClass}.make()->content());
    add(PatientRootQRMod());
    return tags;
}

std::string mutated(std::string bytes) {
    const std::size_t size = bytes.size();
    // Makes room for growth: a value of 4 bytes can come back with up to 12. The outer resize then
    // cuts it to the length that the mutator returned.
    bytes.resize(size + mostGrowth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

/// Up to four bytes that pad or separate: where reading and writing are likeliest to disagree.
std::string hollowValue(Random& random) {
    constexpr std::array fillers{' ', '\0', '\\'};
    std::string value(random() % 5, '\0');
    std::ranges::generate(value, [&] { return fillers[random() % fillers.size()]; });
    return value;
}

std::size_t placeOf(Tag tag, const std::vector<Element>& elements, std::size_t end) {
    for (const Element& element : elements)
        if (element.tag >= tag && element.tag.group != delimiterGroup)
            return element.start;
    return end;
}

} // namespace

bool mutateAnElement(std::string& dataSet, Random& random) {
    static const std::vector<Tag> tags = tagsOfImagesAndQueries();
    const std::vector<Element> elements = elementsOf(dataSet);
    if (elements.empty())
        return false;
    const auto [tag, start, valueSize] = elements[random() % elements.size()];
    const std::string value = dataSet.substr(start + sizeof(Header), valueSize);

    enum class Change { Add, Remove, Move, Hollow, Alter, Count };
    // Count is not a change but the number of them, so the remainder runs from Add to Alter.
    const auto change = Change(random() % std::size_t(Change::Count));
    if (change == Change::Add) {
        const Tag added = tags[random() % tags.size()];
        dataSet.insert(placeOf(added, elements, dataSet.size()), test::implicitElement(added, value));
        return true;
    }
    // For a header of undefined length this is the header alone; what followed it stays in the
    // data set.
    const std::string element = dataSet.substr(start, sizeof(Header) + valueSize);
    dataSet.erase(start, element.size());
    if (change == Change::Move) {
        // Out of order, where the reader has to tell what its class keeps from what it drops.
        const std::size_t place = elements[random() % elements.size()].start;
        // The offsets date from before the erasure, so a place further on shifts back. An element
        // of 12 bytes at 20 that is to go to 40 is inserted at 28.
        dataSet.insert(place > start ? place - element.size() : place, element);
    } else if (change != Change::Remove) {
        dataSet.insert(start, test::implicitElement(tag, change == Change::Alter ? mutated(value)
                                                                                 : hollowValue(random)));
    }
    return true;
}

} // namespace fuzz

extern "C" std::size_t
LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    fuzz::Random random(seed);
    std::string input(data, data + size);
    // About one input in four skips the structure on purpose. The fallback works on data, which is
    // still unchanged because only the copy was edited.
    if (random() % 4 == 0 || !fuzz::mutateStructure(input, random))
        return LLVMFuzzerMutate(data, size, maxSize);
    // Copies at most maxSize bytes and returns how many, so an input that grew too long loses its
    // end.
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}
