#pragma once

#include "dicom/core/DStreamBase.h"
#include "platform/AtomicFile.h"
#include "platform/InputFile.h"

#include <string>

namespace dicom {

/// A file as a stream. Headers and small values go through a buffer; large values go straight between
/// the file and their own memory.
///
/// What is written replaces the named file only at commit(). A stream that ends without it leaves
/// the disk as it was.
class DBinaryFileStream : public DStreamBase {
public:
    /// `links` says whether an input stream follows a link that stands in place of the file. What is
    /// written replaces whatever stands under the name.
    DBinaryFileStream(const std::string& fileName, StreamMode mode, platform::Links links);

    /// Of an input stream: goes on reading at this offset from the start of the file.
    void seek(std::uint64_t offset) { setByteCount(offset); }

    /// Of an output stream: when this returns, the whole file is on the disk under its name.
    void commit();

private:
    void open(const std::string& fileName, platform::Links links);
    void readBytes(std::span<std::byte> bytes) override;
    std::size_t readFromFile(std::span<std::byte> target, std::size_t atLeast);
    void writeBytes(std::span<const std::byte> bytes) override;
    void skipBytes(std::uint64_t count) override;
    void flush();

    std::optional<platform::InputFile> input_;
    std::optional<platform::AtomicFile> output_;

    std::array<std::byte, 16384> buffer_;
    std::size_t buffered_ = 0;
    /// Where in an input file the buffered bytes lie.
    std::uint64_t bufferOffset_ = 0;
};

/// A file opened for reading.
class CustomStream : public DBinaryFileStream {
public:
    CustomStream(const std::string& fileName, platform::Links links)
        : DBinaryFileStream(fileName, StreamMode::Input, links) {}
};

} // namespace dicom
