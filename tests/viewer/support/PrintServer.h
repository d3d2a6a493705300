#pragma once

#include "tests/support/Files.h"
#include "tests/support/Process.h"

#include <optional>

namespace test {

/// A CUPS server on a socket of its own, with the one queue "film", which keeps its jobs and prints nothing.
/// While it exists, this thread knows no other printers. Its program is the one that scripts/test unpacks.
class PrintServer {
public:
    PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;
    ~PrintServer();

    /// Runs one of the CUPS tools, such as "cupsreject film".
    void administer(const std::string& command) const;
    void stop() { daemon_.reset(); }

    /// The file that came with the first job.
    std::string firstDocument() const { return folder_ / "spool/d00001-001"; }

private:
    std::string socket() const { return folder_ / "socket"; }

    TemporaryFolder folder_;
    std::optional<Process> daemon_;
};

} // namespace test
