#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace dicom {

enum class StreamMode { Input, Output };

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

protected:
    /// The transfers, never of zero bytes. byteCount() still stands at their start.
    virtual void readBytes(std::span<std::byte> bytes) = 0;
    virtual void writeBytes(std::span<const std::byte> bytes) = 0;

    void setLimit(std::uint64_t limit) { limit_ = limit; }

    /// Continues the count from another place, with nothing read ahead.
    void setByteCount(std::uint64_t byteCount);

    /// Throw the stream's failure, which says where, followed by the system's reason if it gave one.
    [[noreturn]] void failRead(std::string_view cause = {}) const;
    [[noreturn]] void failWrite(std::string_view cause = {}) const;

private:
    StreamMode mode_;
    std::uint64_t byteCount_ = 0;
    std::uint64_t limit_ = noLimit;
    std::optional<TagBytes> cachedTag_;
};

} // namespace dicom
