#pragma once

#include "dicom/coding/Element.h"
#include "dicom/core/ByteOrder.h"
#include "dicom/core/CharacterCoding.h"
#include "dicom/core/DException.h"
#include "dicom/core/DStreamBase.h"
#include "dicom/core/TransferSyntax.h"

#include <array>
#include <functional>
#include <optional>

namespace dicom {

class AttributeTable;

/// How much of a data set a reader keeps. One that wants only the attributes of the data set itself passes
/// over its Pixel Data and the items of its sequences: they are framed and checked as they are where they
/// are kept, fragments, items, values and delimiters included, and count towards the same limits, but none
/// is kept (OW::passedOver, and a sequence without items).
enum class Reading { Whole, TopLevel };

/// Finds the elements of one data set or item in a stream, going forward only.
///
/// Ask for the tags of the data set's table in ascending order. Each element that the table keeps has to
/// stand above every other that it keeps before it in the same data set or item; what the table lacks, such
/// as group lengths and private elements, may stand anywhere, and is skipped. An item is a data set of its
/// own, and ends at its delimiter. At the top level a delimiter delimits nothing, and is skipped too.
///
/// Zero bytes where an element would begin, a whole header of them or all that is left where fewer are,
/// end a data set or an item of defined length, as where a disc pads its files, and every byte after them
/// up to its end has to be zero too. Other bytes that are too few for a header, bytes after such zeros that
/// are not zero, and an element that runs past the end are refused, since they make no element. A data
/// set's end is its stream's, and one from a peer is known once its last fragment is in.
class ElementReader {
public:
    using ItemHandler = std::function<void(ElementReader& content)>;
    using FragmentHandler = std::function<void(std::uint32_t length)>;

    /// What peekTag() reports at the end. It lies above every tag that can be wanted.
    static constexpr Tag endTag{delimiterGroup, 0xFFFF};

    /// The most items, and texts in lists, that one data set may hold at all its levels together. Each takes
    /// up to a hundred times more room in memory than in the stream. A full disc's directory has far fewer.
    static constexpr std::size_t maxParts = 2'000'000;
    /// The same for a data set from a peer, since many can arrive at once. An image keeps the most in an
    /// XA's six lists of a value for each frame, and a long run has a few thousand frames. It refers to a few
    /// thousand other images at most.
    static constexpr std::size_t maxPartsFromPeer = 100'000;
    /// What a data set may hold: a peer's is held to maxPartsFromPeer, and so is one read only at its top
    /// level, a stored image's, so that no image is entered that the server would refuse.
    static std::size_t maxPartsOf(const DStreamBase& stream, Reading reading) {
        return stream.comesFromPeer() || reading == Reading::TopLevel ? maxPartsFromPeer : maxParts;
    }

    /// Reads to the end of the stream.
    ElementReader(DStreamBase& stream, const TransferSyntax& syntax, Reading reading = Reading::Whole)
        : stream_(stream), syntax_(&syntax), reading_(reading) {}

    /// Ends at the first tag outside the group, which stays in the stream's look-ahead.
    ElementReader(DStreamBase& stream, const TransferSyntax& syntax, std::uint16_t onlyGroup)
        : stream_(stream), syntax_(&syntax), onlyGroup_(onlyGroup) {}

    const TransferSyntax& syntax() const { return *syntax_; }

    /// That of the data set being read, by which its names are split. Its items begin with it.
    CharacterCoding characterCoding() const { return characterCoding_; }
    void setCharacterCoding(CharacterCoding coding) { characterCoding_ = coding; }

    Tag peekTag();

    /// Whether the wanted element is the next that the table keeps. The look-up stops, consuming nothing, at
    /// a higher tag that the table keeps or at the end. One that it keeps below the wanted tag is out of
    /// order or repeated, and is refused by name.
    bool hasElement(Tag wanted, const AttributeTable& kept);

    /// Leaves the stream at the value of the element, which has to be next: hasElement() says whether it is.
    ElementHeader readRequiredHeader(Tag wanted);

    /// Skips the elements that are left, once every tag of the table has been asked for. So any that it keeps
    /// is out of order or repeated, and is refused by name.
    void skipRest(const AttributeTable& kept);

    /// The reader for this element's value: the content of a UN is in implicit VR little endian.
    ElementReader valueReader(const ElementHeader& header) const;

    /// Whether this reads the value of the data set's Pixel Data, and passes over its bytes.
    bool passesOverValue() const { return passesOverValue_; }
    /// Whether the items that this reads are dropped once they have been read.
    bool passesOverItems() const { return reading_ == Reading::TopLevel; }

    /// Reads the items of a sequence. What `handleItem` leaves of an item is skipped.
    void readSequence(std::uint32_t length, const ItemHandler& handleItem);
    void readItem(const ItemHandler& handleItem);
    /// Where the item that this reader reads begins, at its header: the offset by which a directory links
    /// its records.
    std::uint64_t itemStart() const { return itemStart_; }

    /// Whether the element is compressed pixel data. In a syntax that compresses, an image's always is;
    /// an icon's, which lies in an item, is plain if it has a length.
    bool holdsFragments(const ElementHeader& header) const;

    /// Reads a value that is a run of whole items, and nothing else. `handleFragment` has to consume each.
    void readFragments(std::uint32_t length, const FragmentHandler& handleFragment);

    /// Throws unless `count` more bytes can follow, both within the enclosing item and in the stream.
    void require(std::uint64_t count) const;

    /// Counts towards the data set's maxPartsOf(), and throws beyond it. Ask before making room for them.
    void admitParts(std::size_t count);

    /// Whether require() can vouch for a length. On a network stream it cannot, until the last fragment.
    bool knowsItsLimit() const { return stream_.limit() != DStreamBase::noLimit; }

    void readBytes(void* buffer, std::size_t count) {
        if (aheadCount_ > 0)
            takeAhead(buffer, count);
        stream_.read(buffer, count);
    }

    /// Reads and discards the bytes of a value.
    void skipBytes(std::uint64_t count) { stream_.skip(count); }

    template <class Number>
    Number readNumber() {
        Number number;
        readBytes(&number, sizeof number);
        return syntax_->bigEndian ? byteSwapped(number) : number;
    }

private:
    /// The reader of a value or item that starts here. Throws if that would end beyond this reader's end.
    ElementReader within(std::uint32_t length) const;
    bool isAtItsEnd() const { return position() >= end_; }

    /// None at the end.
    std::optional<Tag> nextTag();
    /// The same for the next element of the data set or item, which may end in padding.
    std::optional<Tag> nextElementTag();
    /// Where the data set or item is known to end: at its length, or at its stream's end.
    std::uint64_t knownEnd() const;
    /// Whether the data set or item ends here in padding, which is then read. Throws where the bytes that
    /// are left make no element's header and are not padding.
    bool endsInPadding();
    /// Whether the element whose tag (0000,0000) has been read has a header of nothing but zeros, and so
    /// begins the padding that ends the data set or item. Reads that padding to its end, and throws where any
    /// byte of it is not zero.
    bool endsInZeroHeader();
    /// Reads up to as many bytes as the span holds, fewer only where the stream ends first.
    std::size_t readAtMost(std::span<std::byte> bytes);
    /// Where the next element starts.
    std::uint64_t position() const { return stream_.position() - aheadCount_; }
    /// What a failure calls what is being read: an item, a peer's data set, or a file.
    std::string_view wholeName() const;
    /// Moves what is read ahead of the header into the buffer, and leaves the buffer and `count` at what is
    /// still to be read.
    void takeAhead(void*& buffer, std::size_t& count);
    /// Whether the data set or item ends before the element of this tag.
    bool endsAt(std::optional<Tag> tag) const { return !tag || (tag->group == delimiterGroup && depth_ > 0); }
    /// Skips what the table lacks, up to the next element that it keeps, whose tag it returns; at the end it
    /// returns endTag.
    Tag skipToKept(Tag wanted, const AttributeTable& kept);

    ElementHeader readHeader(Tag tag);
    /// Whether a 32-bit length follows.
    bool readVRField(ElementHeader& header);
    /// The length of the next item, with the stream at its content.
    std::uint32_t readItemHeader();
    bool isSequenceDelimiter() { return peekTag() == sequenceDelimiterTag; }
    void readSequenceDelimiter() { readDelimiter(sequenceDelimiterTag); }
    void readItemDelimiter() { readDelimiter(itemDelimiterTag); }
    void readDelimiter(Tag delimiter);
    /// Whether the stream has no more bytes, not even read ahead.
    bool hasReachedStreamEnd();
    /// The failure, saying that the stream ends inside the value or item that this reader reads.
    template <std::derived_from<DException> Failure>
    Failure endedInside(Failure failure) const {
        // "Item Encoding Protocol not met: " ends in the separator.
        failure.message += failure.message.ends_with(": ") ? "" : ": ";
        failure.message += stream_.endsInside(valueOf_, valueOffset_);
        return failure;
    }
    /// The failure where another tag stands in place of an item or a delimiter.
    DDETypeException unexpected(Tag tag);
    void skipElement(Tag tag);

    DStreamBase& stream_;
    const TransferSyntax* syntax_;
    CharacterCoding characterCoding_ = CharacterCoding::SingleByte;
    std::optional<std::uint16_t> onlyGroup_;
    Reading reading_ = Reading::Whole;
    bool passesOverValue_ = false;
    /// The stream position at which the innermost item or value of defined length ends.
    std::uint64_t end_ = DStreamBase::noLimit;
    /// Whether the item ends at its delimiter, wherever the item of defined length around it ends.
    bool delimited_ = false;
    std::uint64_t itemStart_ = 0;
    /// What this reader reads the content of, and where that begins: an element's value or an item.
    StreamPart valueOf_ = StreamPart::Unknown;
    std::uint64_t valueOffset_ = 0;
    /// The bytes of a header that follow its tag, where they had to be read to tell the data set's end. The
    /// header is read next, before any reader of a value or item is made of this one.
    std::array<std::byte, 4> ahead_{};
    std::size_t aheadCount_ = 0;
    int depth_ = 0;
    std::size_t parts_ = 0;
    std::size_t maxParts_ = maxPartsOf(stream_, reading_);
    /// The readers of values and items are copies that count in the reader of their data set.
    std::size_t* partsOfDataSet_ = &parts_;
};

} // namespace dicom
