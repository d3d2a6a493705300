#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Something to time by the wall clock. It is run many times over.
struct Work {
    std::string name;
    std::function<void()> run;
    std::function<void()> prepare = [] {}; ///< called before each run, outside the time
};

/// A memcpy between two buffers that are already in memory.
Work memcpyOf(std::size_t byteCount);

/// A shell command, which has to succeed.
Work command(std::string name, std::string commandLine);

/// The seconds that one run of each work takes. They take turns over several rounds, and each one's best
/// round counts, since whatever else the machine does can only slow it down.
std::vector<double> secondsPerRun(const std::vector<Work>& works);

/// The memory that this process has in use, once the allocator has given back what it can.
double residentMegabytes();

} // namespace bench
