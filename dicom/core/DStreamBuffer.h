#pragma once

#include "dicom/core/DStreamBase.h"

#include <vector>

namespace dicom {

/// A stream in memory.
class DStreamBuffer : public DStreamBase {
public:
    /// An empty output stream.
    DStreamBuffer() : DStreamBase(StreamMode::Output) {}

    /// An input stream over a copy of the bytes.
    explicit DStreamBuffer(std::span<const std::byte> content);

    std::span<const std::byte> bytes() const { return bytes_; }

private:
    void readBytes(std::span<std::byte> bytes) override;
    void writeBytes(std::span<const std::byte> bytes) override;

    std::vector<std::byte> bytes_;
};

} // namespace dicom
