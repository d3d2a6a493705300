#pragma once

#include "tests/support/Process.h"

#include <filesystem>

namespace test {

/// The real program without a display, as a server called `serverTitle`. It is listening once made.
class ServerProgram : public Process {
public:
    /// Writes the configuration into the working folder. Port 0 asks for any free one.
    explicit ServerProgram(const std::filesystem::path& folder, int port = 0);

    int port() const { return port_; }

private:
    int port_ = 0;
};

} // namespace test
