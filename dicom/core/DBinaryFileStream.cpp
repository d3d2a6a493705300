#include "dicom/core/DBinaryFileStream.h"

#include "dicom/core/DException.h"
#include "dicom/core/Log.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>

namespace dicom {
namespace {

// The stream's own failures say where, and carry the system's, which says why.
template <class Operation>
std::optional<std::string> failureOf(Operation operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const std::system_error& failure) {
        return failure.what();
    }
}

} // namespace

DBinaryFileStream::DBinaryFileStream(const std::string& fileName, StreamMode mode, platform::Links links)
    : DStreamBase(mode) {
    open(fileName, links);
}

// Whoever opens a file is told why it cannot be read, which is mostly that it is not there.
void DBinaryFileStream::open(const std::string& fileName, platform::Links links) {
    if (mode() == StreamMode::Input) {
        try {
            setLimit(input_.emplace(fileName, links).size());
        } catch (const std::exception& failure) {
            throw DException(withCause("Cannot open file", failure.what()));
        }
    } else if (const auto cause = failureOf([&] { output_.emplace(fileName); })) {
        throw DStreamWriteException(withCause("unable to open file " + fileName + " for writing ", *cause));
    }
    log("DStream: DICOM file stream i/o initiated");
}

void DBinaryFileStream::readBytes(std::span<std::byte> bytes) {
    const std::uint64_t offset = byteCount();
    if (offset < bufferOffset_ || offset + bytes.size() > bufferOffset_ + buffered_) {
        if (bytes.size() >= buffer_.size()) {
            readFromFile(bytes, bytes.size());
            return;
        }
        buffered_ = 0;
        bufferOffset_ = offset;
        buffered_ = readFromFile(buffer_, bytes.size());
    }
    std::memcpy(bytes.data(), &buffer_[offset - bufferOffset_], bytes.size());
}

std::size_t DBinaryFileStream::readFromFile(std::span<std::byte> target, std::size_t atLeast) {
    std::size_t count = 0;
    if (const auto cause = failureOf([&] { count = input_->readAt(byteCount(), target); }))
        failRead(*cause);
    if (count < atLeast)
        failAtEnd();
    return count;
}

// Each read is at the byte count, so what is passed over need not be read: a value of gigabytes that the
// reader does not keep costs nothing.
void DBinaryFileStream::skipBytes(std::uint64_t count) {
    if (mode() != StreamMode::Input)
        throw DStreamReadException("Stream not in input mode");
    advance(count);
}

void DBinaryFileStream::writeBytes(std::span<const std::byte> bytes) {
    if (bytes.size() > buffer_.size() - buffered_)
        flush();
    if (bytes.size() <= buffer_.size()) {
        std::memcpy(&buffer_[buffered_], bytes.data(), bytes.size());
        buffered_ += bytes.size();
    } else if (const auto cause = failureOf([&] { output_->write(bytes); })) {
        failWrite(*cause);
    }
}

void DBinaryFileStream::flush() {
    if (const auto cause = failureOf([&] { output_.value().write(std::span(buffer_).first(buffered_)); }))
        failWrite(*cause);
    buffered_ = 0;
}

void DBinaryFileStream::commit() {
    flush();
    if (const auto cause = failureOf([&] { output_->commit(); }))
        failWrite(*cause);
}

} // namespace dicom
