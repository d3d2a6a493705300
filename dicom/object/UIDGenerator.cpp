/*
 * Builds UIDs from a prefix, the thread's number and the second, under one lock that guards both
 * the second and the counts.
 */
#include "dicom/object/UIDGenerator.h"

#include "dicom/core/DException.h"
#include "dicom/core/Text.h"

#include <unistd.h>

namespace dicom {

UI UIDGenerator::next(std::string_view prefix) {
    const std::scoped_lock lock(mutex_);
    // A clock that is set back must not bring used UIDs round again.
    if (const std::time_t now = std::time(nullptr); now > second_) {
        second_ = now;
        drawnThisSecond_.clear();
    }

    // The prefixes "1.2" and "1.2." thus lead to the same UID.
    if (prefix.ends_with('.'))
        prefix.remove_suffix(1);
    const int thread = ::gettid();
    std::string uid = std::string(prefix) + concatNumber(".", thread) + concatNumber(".", second_);
    // The count before this draw decides: a thread's first UID in a second gets no suffix, the
    // next ends in ".1", then ".2".
    if (const int earlier = drawnThisSecond_[thread]++; earlier > 0)
        uid += concatNumber(".", earlier);
    if (!UI::hasSoundComponents(uid))
        throw DVREncodingException("A UID of components that no peer takes: " + uid);
    return uid;
}

} // namespace dicom
