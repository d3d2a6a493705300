#include "dicom/net/services/ClassReadAhead.h"

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/DataSet.h"
#include "dicom/coding/Dictionary.h"
#include "dicom/object/CoderRegistry.h"

#include <algorithm>

namespace dicom {
namespace {

/// Decoding it reads a data set up to its class, and no further.
struct NamedClass : Record<NamedClass> {
    DICOM_ATTRIBUTES((SOPClassUID, type3))
};

/// Thrown where the look-ahead would keep more than it may. It is not a DException, so that no decoder
/// takes it for a fault of the data set.
struct KeptEnough {};

} // namespace

ClassReadAhead::ClassReadAhead(DStreamBase& source, const UI& transferSyntax)
    : DStreamBase(StreamMode::Input), source_(source) {
    followLimit();
    NamedClass named;
    named_ = &named;
    try {
        CoderRegistry::filled().coder(transferSyntax).decode(*this, named);
    } catch (const KeptEnough&) {
    }
    named_ = nullptr;
    if (named.hasSOPClassUID() && !named.getSOPClassUID().text.empty())
        sopClassUID_ = named.getSOPClassUID();
    isReadingAgain_ = true;
    setByteCount(0);
}

bool ClassReadAhead::atEnd() {
    if (isReadingAgain_ && byteCount() < kept_.size())
        return false;
    const bool atEnd = source_.atEnd();
    followLimit();
    return atEnd;
}

void ClassReadAhead::readBytes(std::span<std::byte> bytes) {
    if (isReadingAgain_) {
        const std::size_t start = std::min<std::uint64_t>(byteCount(), kept_.size());
        const std::size_t fromKept = std::min(bytes.size(), kept_.size() - start);
        std::copy_n(kept_.begin() + static_cast<std::ptrdiff_t>(start), fromKept, bytes.begin());
        bytes = bytes.subspan(fromKept);
    } else if (kept_.size() + bytes.size() > maxKept || named_->has(attr::SOPClassUID)) {
        // The decoder would go on through the rest of the data set, which is judged when it is decoded.
        throw KeptEnough();
    }
    if (bytes.empty())
        return;

    source_.read(bytes.data(), bytes.size());
    followLimit();
    if (!isReadingAgain_)
        kept_.insert(kept_.end(), bytes.begin(), bytes.end());
}

} // namespace dicom
