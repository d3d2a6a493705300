#include "dicom/coding/ElementReader.h"

#include "dicom/coding/AttributeTable.h"
#include "dicom/core/DException.h"

namespace dicom {
namespace {

// Far beyond any real object, and far within the stack of a thread.
constexpr int maxNesting = 64;

/// What is passed over between the items of a sequence.
bool mayStandBetweenItems(Tag tag) {
    return tag.isGroupLength() || tag.isPrivate();
}

/// Nothing, for the content of an item that is dropped.
const AttributeTable nothingKept;

} // namespace

Tag ElementReader::peekTag() {
    return nextTag().value_or(endTag);
}

std::optional<Tag> ElementReader::nextTag() {
    if (isAtItsEnd() || (!stream_.hasCachedTag() && stream_.atEnd()))
        return std::nullopt;

    auto tag = std::bit_cast<Tag>(stream_.cachedTag());
    if (syntax_->bigEndian)
        tag = {byteSwapped(tag.group), byteSwapped(tag.element)};
    if (onlyGroup_ && tag.group != *onlyGroup_)
        return std::nullopt;
    return tag;
}

bool ElementReader::hasElement(Tag wanted, const AttributeTable& kept) {
    return skipToKept(wanted, kept) == wanted;
}

void ElementReader::skipRest(const AttributeTable& kept) {
    skipToKept(endTag, kept);
}

Tag ElementReader::skipToKept(Tag wanted, const AttributeTable& kept) {
    for (std::optional<Tag> tag = nextTag(); !endsAt(tag); tag = nextTag()) {
        if (const auto row = kept.find(*tag)) {
            // Its place has passed: the look-up would go on beyond it, and never take it.
            if (*tag < wanted)
                throw blamed(DDETypeException("out of order or repeated"), *tag,
                             kept.rows()[*row].attribute->name);
            return *tag;
        }
        skipElement(*tag);
    }
    return endTag;
}

ElementHeader ElementReader::readRequiredHeader(Tag wanted) {
    if (peekTag() != wanted)
        throw DDETypeException();
    return readHeader(wanted);
}

ElementHeader ElementReader::readHeader(Tag tag) {
    stream_.takeCachedTag();
    ElementHeader header{tag};
    const bool hasVR = syntax_->explicitVR && tag.group != delimiterGroup;
    const bool longLength = !hasVR || readVRField(header);
    header.length = longLength ? readNumber<std::uint32_t>() : readNumber<std::uint16_t>();
    require(0);
    return header;
}

bool ElementReader::readVRField(ElementHeader& header) {
    readBytes(header.vrField.data(), header.vrField.size());
    const bool longLength = hasLongLength(header.vr());
    if (longLength)
        readNumber<std::uint16_t>(); // reserved
    return longLength;
}

void ElementReader::require(std::uint64_t count) const {
    if (stream_.position() + count > end_)
        throw DItemEncodingException();
    stream_.require(count);
}

void ElementReader::admitParts(std::size_t count) {
    *partsOfDataSet_ += count;
    if (*partsOfDataSet_ > maxParts_)
        throw DException("The data set has too many values and items");
}

ElementReader ElementReader::valueReader(const ElementHeader& header) const {
    ElementReader reader = *this;
    reader.onlyGroup_.reset();
    if (header.vr() == "UN" && !holdsFragments(header))
        reader.syntax_ = &ImplicitVRLittleEndian::syntax;
    return reader;
}

bool ElementReader::holdsFragments(const ElementHeader& header) const {
    return syntax_->rawPixelData && header.tag == pixelDataTag &&
           (header.length == undefinedLength || (header.length != 0 && depth_ == 0));
}

ElementReader ElementReader::within(std::uint32_t length) const {
    ElementReader reader = *this;
    if (length != undefinedLength) {
        reader.end_ = stream_.position() + length;
        if (reader.end_ > end_)
            throw DItemEncodingException();
    }
    return reader;
}

void ElementReader::readSequence(std::uint32_t length, const ItemHandler& handleItem) {
    if (length == undefinedLength) {
        while (!isSequenceDelimiter())
            readItem(handleItem);
        readSequenceDelimiter();
    } else {
        for (ElementReader items = within(length); !items.isAtItsEnd();)
            items.readItem(handleItem);
    }
}

void ElementReader::readItem(const ItemHandler& handleItem) {
    if (depth_ == maxNesting)
        throw DException("Sequences are nested too deeply");

    const std::uint32_t length = readItemHeader();
    ElementReader content = within(length);
    ++content.depth_;

    handleItem(content);
    content.skipRest(nothingKept);

    if (length == undefinedLength)
        readItemDelimiter();
    else if (!content.isAtItsEnd())
        throw DDETypeException();
}

void ElementReader::readFragments(std::uint32_t length, const FragmentHandler& handleFragment) {
    ElementReader items = within(length);
    while (items.peekTag() == itemTag) {
        const std::uint32_t size = items.readHeader(itemTag).length;
        items.require(size);
        handleFragment(size);
    }

    // Where a length says how far they go, the delimiter may be missing.
    const bool delimited = items.isSequenceDelimiter();
    if (delimited)
        items.readSequenceDelimiter();
    if (length == undefinedLength ? !delimited : !items.isAtItsEnd())
        throw DItemEncodingException();
}

std::uint32_t ElementReader::readItemHeader() {
    Tag tag = peekTag();
    for (; mayStandBetweenItems(tag); tag = peekTag())
        skipElement(tag);
    if (tag != itemTag)
        throw DDETypeException();
    return readHeader(tag).length;
}

void ElementReader::readDelimiter(Tag delimiter) {
    if (peekTag() != delimiter)
        throw DDETypeException();
    readHeader(delimiter);
}

void ElementReader::skipElement(Tag tag) try {
    const ElementHeader header = readHeader(tag);
    if (header.length != undefinedLength) {
        require(header.length);
        stream_.skip(header.length);
    } else if (tag == pixelDataTag || header.vr() == "OB" || header.vr() == "OW") {
        valueReader(header).readFragments(undefinedLength, [this](auto length) { stream_.skip(length); });
    } else {
        valueReader(header).readSequence(undefinedLength, [](ElementReader&) {});
    }
} catch (DException& failure) {
    failure.blame(tag);
    throw;
}

} // namespace dicom
