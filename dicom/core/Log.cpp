/*
 * Keeps the latest log lines in a fixed ring and echoes some of them to standard error. Each
 * logging function ends in append(), the one writer of the ring, and logLines() copies the ring
 * out under the same mutex.
 */
#include "dicom/core/Log.h"

#include "dicom/core/DException.h"
#include "dicom/core/Text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

namespace dicom {
namespace {

constexpr std::string_view exceptionPrefix = "Exception caught: ";
constexpr std::string_view applicationPrefix = "DApplication:";

// A new line reuses the storage of the one that it displaces, so a busy log allocates nothing.
struct Ring {
    std::mutex mutex;
    std::array<std::string, keptLogLines> lines;
    std::size_t total = 0;
};

Ring& ring() {
    // Built on the first call, so a line logged during static initialization finds it ready.
    static Ring instance;
    return instance;
}

void append(std::string_view line, bool toStandardError) {
    if (toStandardError)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());

    auto& [mutex, lines, total] = ring();
    const std::scoped_lock lock(mutex);
    lines[total++ % keptLogLines] = line;
}

} // namespace

void log(std::string_view line) {
    append(line, line.starts_with(exceptionPrefix) || line.starts_with(applicationPrefix));
}

void logNotice(std::string_view line) {
    append(line, true);
}

void logException(const std::exception& failure) {
    log(std::string(exceptionPrefix) + describe(failure));
}

void logException(const std::exception& failure, std::string_view subject) {
    log(std::string(exceptionPrefix) + printableBytes(subject) + ": " + describe(failure));
}

std::vector<std::string> logLines() {
    auto& [mutex, lines, total] = ring();
    const std::scoped_lock lock(mutex);
    std::vector<std::string> kept;
    // After 1030 lines, i runs from 6 to 1029; up to 1024 lines, it starts at 0.
    for (std::size_t i = total - std::min(total, keptLogLines); i < total; ++i)
        kept.push_back(lines[i % keptLogLines]);
    return kept;
}

} // namespace dicom
