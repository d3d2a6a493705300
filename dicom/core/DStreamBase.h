#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dicom {

enum class StreamMode { Input, Output };

/// What a stream is in the middle of reading, which a read that finds the data at its end names.
enum class StreamPart : std::uint8_t {
    Unknown,
    Preamble,
    Magic,
    MetaGroup,
    ElementHeader,
    ElementValue,
    ItemHeader,
    ItemValue,
};

/// The byte stream that coders read and write, whether a file, a network message or memory lies
/// behind it. It has one direction and serves one thread.
class DStreamBase {
public:
    using TagBytes = std::array<std::byte, 4>;

    /// The limit of a stream that cannot yet tell where its data ends.
    static constexpr std::uint64_t noLimit = std::numeric_limits<std::uint64_t>::max();

    explicit DStreamBase(StreamMode mode) : mode_(mode) {}
    DStreamBase(const DStreamBase&) = delete;
    DStreamBase& operator=(const DStreamBase&) = delete;
    virtual ~DStreamBase() = default;

    /// Both move exactly `count` bytes or throw a DException.
    void read(void* buffer, std::size_t count);
    void write(const void* buffer, std::size_t count);

    /// Reads and discards.
    void skip(std::uint64_t count);

    /// Throws as a read would if the data is known to end within the next `count` bytes. Ask before
    /// sizing a buffer by a length that came from the stream.
    void require(std::uint64_t count) const;

    /// Whether every byte has been read. A stream without a limit may have to wait for the answer.
    virtual bool atEnd() { return byteCount_ >= limit_; }

    /// Whether the bytes come from a peer, whose data sets are held to tighter limits than a file's.
    virtual bool comesFromPeer() const { return false; }

    StreamMode mode() const { return mode_; }
    std::uint64_t byteCount() const { return byteCount_; }
    /// The byte count at which the readable data ends.
    std::uint64_t limit() const { return limit_; }

    /// The look-ahead: the next tag, read once and kept until it is taken. It is kept as bytes because
    /// the byte order may change after a file's meta group.
    TagBytes cachedTag();
    bool hasCachedTag() const { return cachedTag_.has_value(); }
    void takeCachedTag() { cachedTag_.reset(); }
    /// Makes a tag that has just been read the look-ahead.
    void cacheTag(TagBytes tag) { cachedTag_ = tag; }

    /// The byte count without the look-ahead: where the next element starts.
    std::uint64_t position() const { return byteCount_ - (cachedTag_ ? sizeof(TagBytes) : 0); }

    /// Says what is read from `offset` on, until another part begins.
    void beginPart(StreamPart part, std::uint64_t offset) {
        part_ = part;
        partOffset_ = offset;
    }

    /// That the file, or the peer's data set, ends inside the part that begins at `offset`: "the file ends
    /// inside the value of the element at offset 0x00000898".
    std::string endsInside(StreamPart part, std::uint64_t offset) const;

protected:
    /// The transfers, never of zero bytes. byteCount() still stands at their start.
    virtual void readBytes(std::span<std::byte> bytes) = 0;
    virtual void writeBytes(std::span<const std::byte> bytes) = 0;
    /// Of bytes that require() has vouched for. A stream that reads at its byte count can pass over them
    /// without reading; others read them and throw them away.
    virtual void skipBytes(std::uint64_t count);

    void setLimit(std::uint64_t limit) { limit_ = limit; }

    /// Continues the count from another place, with nothing read ahead.
    void setByteCount(std::uint64_t byteCount);
    /// Counts bytes that are passed over as read.
    void advance(std::uint64_t count) { byteCount_ += count; }

    /// Throw the stream's failure, which says where, followed by the system's reason if it gave one.
    [[noreturn]] void failRead(std::string_view cause = {}) const;
    /// The same where the data ends before the bytes that are wanted: it says inside what it ends.
    [[noreturn]] void failAtEnd() const;
    [[noreturn]] void failWrite(std::string_view cause = {}) const;

private:
    StreamMode mode_;
    std::uint64_t byteCount_ = 0;
    std::uint64_t limit_ = noLimit;
    std::optional<TagBytes> cachedTag_;
    StreamPart part_ = StreamPart::Unknown;
    std::uint64_t partOffset_ = 0;
};

} // namespace dicom
