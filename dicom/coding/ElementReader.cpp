#include "dicom/coding/ElementReader.h"

#include "dicom/coding/AttributeTable.h"
#include "dicom/core/DException.h"
#include "dicom/core/Text.h"

#include <algorithm>
#include <array>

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

/// A tag and a 32-bit length, or a tag, a VR and a 16-bit length.
constexpr std::size_t shortestHeader = 8;

/// That of an item: its tag and a 32-bit length.
constexpr std::size_t itemHeaderSize = 8;

/// Bytes from `start` to `end` make no element. A header cut short by the end and bytes appended after the
/// last element look alike, so the text says both, true of either.
DException noElement(std::string_view whole, std::uint64_t start, std::uint64_t end) {
    const std::uint64_t count = end - start;
    return DException(std::string(whole) + " ends inside an element at offset " + offsetText(start) +
                      ", or holds " + toString(count) + (count == 1 ? " byte" : " bytes") +
                      " after its last element that make no element");
}

bool isZero(std::byte b) {
    return b == std::byte{0};
}

} // namespace

std::string_view ElementReader::wholeName() const {
    if (depth_ > 0)
        return "the item";
    return stream_.comesFromPeer() ? "the data set" : "the file";
}

Tag ElementReader::peekTag() {
    return nextTag().value_or(endTag);
}

std::optional<Tag> ElementReader::nextTag() {
    if (isAtItsEnd() || (!stream_.hasCachedTag() && stream_.atEnd()))
        return std::nullopt;

    if (!stream_.hasCachedTag())
        stream_.beginPart(StreamPart::ElementHeader, position());
    auto tag = std::bit_cast<Tag>(stream_.cachedTag());
    if (syntax_->bigEndian)
        tag = {byteSwapped(tag.group), byteSwapped(tag.element)};
    if (onlyGroup_ && tag.group != *onlyGroup_)
        return std::nullopt;
    return tag;
}

std::optional<Tag> ElementReader::nextElementTag() {
    if (!stream_.hasCachedTag() && !isAtItsEnd() && !stream_.atEnd() && endsInPadding())
        return std::nullopt;
    const auto tag = nextTag();
    if (tag == Tag{0, 0} && endsInZeroHeader())
        return std::nullopt;
    return tag;
}

std::uint64_t ElementReader::knownEnd() const {
    return delimited_ ? DStreamBase::noLimit : std::min(end_, stream_.limit());
}

bool ElementReader::endsInPadding() {
    const std::uint64_t start = position();
    const std::uint64_t end = knownEnd();
    std::array<std::byte, shortestHeader> rest;
    std::span<std::byte> left;
    if (end != DStreamBase::noLimit) {
        if (end - start >= shortestHeader)
            return false;
        left = std::span(rest).first(end - start);
        readBytes(left.data(), left.size());
    } else if (depth_ == 0 && !onlyGroup_) {
        // A peer's data set, whose last fragment has not yet come, or is empty. What is read ahead of a
        // header has to be this reader's to read, and so not the meta group's, which the data set follows.
        left = std::span(rest).first(readAtMost(rest));
        if (left.size() == rest.size()) {
            stream_.cacheTag(std::to_array({rest[0], rest[1], rest[2], rest[3]}));
            std::ranges::copy(left.subspan(4), ahead_.begin());
            aheadCount_ = ahead_.size();
            return false;
        }
    } else {
        return false;
    }

    if (!std::ranges::all_of(left, isZero)) {
        // The data set follows the meta group, which so cannot end in bytes of its own after its last
        // element.
        if (onlyGroup_ && left.size() >= sizeof(std::uint16_t) &&
            (std::to_integer<unsigned>(left[0]) | std::to_integer<unsigned>(left[1]) << 8) == *onlyGroup_)
            throw DException(stream_.endsInside(StreamPart::ElementHeader, start));
        throw noElement(wholeName(), start, start + left.size());
    }
    return true;
}

bool ElementReader::endsInZeroHeader() {
    const std::uint64_t end = knownEnd();
    if (end == DStreamBase::noLimit && (depth_ > 0 || onlyGroup_))
        return false;
    if (aheadCount_ == 0) {
        // Where the end cuts the header short, the bytes that came before it are all there is of it.
        const auto room = static_cast<std::size_t>(
            std::min<std::uint64_t>(ahead_.size(), end - std::min(end, stream_.position())));
        aheadCount_ = readAtMost(std::span(ahead_).first(room));
        std::shift_right(ahead_.begin(), ahead_.end(),
                         static_cast<std::ptrdiff_t>(ahead_.size() - aheadCount_));
    }
    // A group length with a VR or a length, such as the command group's, is an element like any other.
    const auto header = std::span(ahead_).last(aheadCount_);
    if (!std::ranges::all_of(header, isZero))
        return false;

    const std::uint64_t start = position();
    stream_.takeCachedTag();
    aheadCount_ = 0;
    bool allZero = true;
    for (std::byte byte{}; stream_.position() < end && readAtMost(std::span(&byte, 1)) == 1;)
        allZero = allZero && isZero(byte);
    if (!allZero)
        throw noElement(wholeName(), start, stream_.position());
    return true;
}

std::size_t ElementReader::readAtMost(std::span<std::byte> bytes) {
    std::size_t count = 0;
    // The end may lie in any fragment, and so byte by byte.
    for (; count < bytes.size() && !stream_.atEnd(); ++count)
        stream_.read(&bytes[count], 1);
    return count;
}

void ElementReader::takeAhead(void*& buffer, std::size_t& count) {
    const std::size_t taken = std::min(count, aheadCount_);
    auto* bytes = static_cast<std::byte*>(buffer);
    std::copy_n(ahead_.end() - static_cast<std::ptrdiff_t>(aheadCount_), taken, bytes);
    aheadCount_ -= taken;
    buffer = bytes + taken;
    count -= taken;
}

bool ElementReader::hasElement(Tag wanted, const AttributeTable& kept) {
    return skipToKept(wanted, kept) == wanted;
}

void ElementReader::skipRest(const AttributeTable& kept) {
    skipToKept(endTag, kept);
}

Tag ElementReader::skipToKept(Tag wanted, const AttributeTable& kept) {
    for (std::optional<Tag> tag = nextElementTag(); !endsAt(tag); tag = nextElementTag()) {
        if (const auto row = kept.find(*tag)) {
            // Its place has passed: the look-up would go on beyond it, and never take it.
            if (*tag < wanted)
                throw blamed(DDETypeException("out of order or repeated"), *tag,
                             kept.rows()[*row].attribute->name);
            return *tag;
        }
        // A value that runs past the stream's end is cut short by it. One that runs past an item's end breaks
        // the item's length.
        skipElement(*tag);
    }
    return endTag;
}

ElementHeader ElementReader::readRequiredHeader(Tag wanted) {
    const Tag next = peekTag();
    // The data set follows the meta group, which cannot end with the file.
    if (next == endTag && onlyGroup_ && hasReachedStreamEnd())
        throw DDETypeException(" " + stream_.endsInside(StreamPart::MetaGroup, 0));
    if (next != wanted)
        throw DDETypeException();
    return readHeader(wanted);
}

ElementHeader ElementReader::readHeader(Tag tag) {
    const bool isItem = tag == itemTag;
    ElementHeader header{.tag = tag, .offset = position()};
    stream_.beginPart(isItem ? StreamPart::ItemHeader : StreamPart::ElementHeader, header.offset);
    stream_.takeCachedTag();
    const bool hasVR = syntax_->explicitVR && tag.group != delimiterGroup;
    const bool longLength = !hasVR || readVRField(header);
    header.length = longLength ? readNumber<std::uint32_t>() : readNumber<std::uint16_t>();
    stream_.beginPart(isItem ? StreamPart::ItemValue : StreamPart::ElementValue, header.offset);
    require(0);
    return header;
}

bool ElementReader::hasReachedStreamEnd() {
    return !stream_.hasCachedTag() && aheadCount_ == 0 && stream_.atEnd();
}

bool ElementReader::readVRField(ElementHeader& header) {
    readBytes(header.vrField.data(), header.vrField.size());
    const bool longLength = hasLongLength(header.vr());
    if (longLength)
        readNumber<std::uint16_t>(); // reserved
    return longLength;
}

void ElementReader::require(std::uint64_t count) const {
    if (position() + count > end_)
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
    reader.valueOf_ = StreamPart::ElementValue;
    reader.valueOffset_ = header.offset;
    // An icon's pixels, in an item, are small, and are read.
    reader.passesOverValue_ = reading_ == Reading::TopLevel && header.tag == pixelDataTag && depth_ == 0;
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
        reader.end_ = position() + length;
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
    content.itemStart_ = position() - itemHeaderSize;
    content.valueOf_ = StreamPart::ItemValue;
    content.valueOffset_ = content.itemStart_;
    ++content.depth_;
    content.delimited_ = length == undefinedLength;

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
    if (length == undefinedLength && !delimited && items.hasReachedStreamEnd())
        throw items.endedInside(DItemEncodingException());
    if (length == undefinedLength ? !delimited : !items.isAtItsEnd())
        throw DItemEncodingException();
}

std::uint32_t ElementReader::readItemHeader() {
    Tag tag = peekTag();
    for (; mayStandBetweenItems(tag); tag = peekTag())
        skipElement(tag);
    if (tag != itemTag)
        throw unexpected(tag);
    return readHeader(tag).length;
}

void ElementReader::readDelimiter(Tag delimiter) {
    if (const Tag tag = peekTag(); tag != delimiter)
        throw unexpected(tag);
    readHeader(delimiter);
}

DDETypeException ElementReader::unexpected(Tag tag) {
    if (tag == endTag && hasReachedStreamEnd())
        return endedInside(DDETypeException());
    return DDETypeException();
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
