#pragma once

#include "dicom/core/DStreamBase.h"
#include "dicom/core/StringValues.h"

#include <optional>
#include <vector>

namespace dicom {

class DataSet;

/// The stream of a data set whose SOP Class UID is read ahead of the rest, so that a data set of another
/// class than its request's is refused for that, and not for what the request's class requires of it.
///
/// The elements that stand before the UID are kept as they were read, and are read again from here before
/// the rest of the source.
class ClassReadAhead final : public DStreamBase {
public:
    /// Far more than the few short elements that stand before the UID in any data set.
    static constexpr std::size_t maxKept = 64 * 1024;

    /// Throws what decoding the elements up to the class throws.
    ClassReadAhead(DStreamBase& source, const UI& transferSyntax);

    /// The class that the data set names, unless it names none, leaves it empty, or names it only beyond
    /// `maxKept` bytes.
    const std::optional<UI>& sopClassUID() const { return sopClassUID_; }

    bool atEnd() override;
    bool comesFromPeer() const override { return source_.comesFromPeer(); }

private:
    void readBytes(std::span<std::byte> bytes) override;
    void writeBytes(std::span<const std::byte>) override { failWrite(); }
    /// The source finds out where it ends only as it is read.
    void followLimit() { setLimit(source_.limit()); }

    DStreamBase& source_;
    std::vector<std::byte> kept_;
    bool isReadingAgain_ = false;
    std::optional<UI> sopClassUID_;
    /// What the read ahead has found so far, while it reads.
    const DataSet* named_ = nullptr;
};

} // namespace dicom
