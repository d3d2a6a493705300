/*
 * Reads copy out of a byte vector at the position byteCount() gives, and writes append to its end.
 */
#include "dicom/core/DStreamBuffer.h"

#include <cstring>

namespace dicom {

DStreamBuffer::DStreamBuffer(std::span<const std::byte> content)
    : DStreamBase(StreamMode::Input), bytes_(content.begin(), content.end()) {
    setLimit(bytes_.size());
}

void DStreamBuffer::readBytes(std::span<std::byte> bytes) {
    // Has to come before the copy, which checks no bounds.
    require(bytes.size());
    std::memcpy(bytes.data(), &bytes_[byteCount()], bytes.size());
}

void DStreamBuffer::writeBytes(std::span<const std::byte> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

} // namespace dicom
