#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace test {

/// A shell command that runs beside the test. It is killed at the end of its scope, or with the test.
class Process {
public:
    /// The command has to `exec` its program, for a signal to reach that.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the end, and returns the exit code: -1 if a signal caused it.
    int wait();
    int stop(int signal);

    int threads() const;
    int descriptors() const;
    double residentMegabytes() const;
    /// The most that has been resident at any time. Once the process has been waited for, the most that it
    /// or any process that it waited for held, as the kernel tells the parent.
    double peakMegabytes() const;

private:
    int entriesOf(const std::string& folder) const;

    pid_t id_;
    bool hasEnded_ = false;
    double peakAtEnd_ = 0;
};

double residentMegabytes(pid_t process);

/// Waits until the condition holds; throws if it does not within a minute.
void waitUntil(const std::string& what, const std::function<bool()>& condition);

} // namespace test
