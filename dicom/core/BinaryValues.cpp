/*
 * Gives binary values a byte view and a short text that shows their size.
 */
#include "dicom/core/BinaryValues.h"

namespace dicom {

std::span<const std::byte> OW::bytes() const {
    const auto all = std::as_bytes(std::span(words));
    // Three words with oddLength set give 5 bytes.
    return oddLength && !all.empty() ? all.first(all.size() - 1) : all;
}

std::string OW::toString() const {
    return concatNumber("<OW : ", std::ssize(words)) + ">";
}

std::string OB::toString() const {
    return concatNumber("<OB : ", std::ssize(bytes)) + ">";
}

} // namespace dicom
