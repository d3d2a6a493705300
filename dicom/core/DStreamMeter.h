#pragma once

#include "dicom/core/DStreamBase.h"

namespace dicom {

/// An output stream that keeps nothing. What has been written to it is measured by byteCount().
class DStreamMeter final : public DStreamBase {
public:
    DStreamMeter() : DStreamBase(StreamMode::Output) {}

private:
    void readBytes(std::span<std::byte>) override { failRead(); }
    void writeBytes(std::span<const std::byte>) override {}
};

} // namespace dicom
