#pragma once

#include "dicom/core/StringValues.h"

#include <ctime>
#include <map>
#include <mutex>

namespace dicom {

/// Draws UIDs of the form prefix.thread.seconds. A thread's further UIDs within one second get a
/// counter as a last component. Safe for any number of threads.
class UIDGenerator {
public:
    /// Throws DVREncodingException if the prefix does not lead to a valid UID, one of sound components.
    UI next(std::string_view prefix);

    /// The most that next() adds to a prefix: the thread's number, the second and the counter, each at the
    /// most that the system gives.
    static constexpr std::size_t longestTail = std::string_view(".4194304.9999999999.999999").size();

private:
    std::mutex mutex_;
    std::time_t second_ = 0;
    std::map<int, int> drawnThisSecond_;
};

} // namespace dicom
