#pragma once

#include <string>

namespace test {

struct CommandResult {
    int exitCode;       ///< -1 when a signal ended the command
    std::string output; ///< standard output and standard error, interleaved
};

/// The text as one word of a shell command, whatever bytes it holds.
std::string shellWord(const std::string& text);

/// Runs a shell command to its end.
CommandResult runCommand(const std::string& command);

/// The output of a command that has to succeed; otherwise throws, quoting the command and its output.
std::string outputOf(const std::string& command);

/// The output of a Python script that has to succeed. It can import pydicom and numpy.
std::string runPython(const std::string& script, const std::string& arguments);

} // namespace test
