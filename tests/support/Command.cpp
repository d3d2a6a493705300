/*
 * Runs shell commands and collects what they print. outputOf adds the demand for success, and
 * runPython builds on it.
 */
#include "tests/support/Command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace test {

std::string shellWord(const std::string& text) {
    std::string word = "'";
    // A quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (const char c : text)
        word += c == '\'' ? "'\\''" : std::string(1, c);
    return word + "'";
}

CommandResult runCommand(const std::string& command) {
    std::FILE* pipe = ::popen(("exec 2>&1\n" + command).c_str(), "re");
    if (!pipe)
        throw std::runtime_error("cannot start: " + command);

    std::string output;
    std::array<char, 4096> buffer;
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), count);

    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output)};
}

std::string outputOf(const std::string& command) {
    auto [exitCode, output] = runCommand(command);
    if (exitCode != 0)
        throw std::runtime_error(command + "\nended with " + std::to_string(exitCode) + ":\n" + output);
    return output;
}

std::string runPython(const std::string& script, const std::string& arguments) {
    // The quoted END keeps the shell from expanding the script, which must therefore contain no
    // line reading END. The arguments are expanded, so callers quote them.
    return outputOf("/usr/bin/python3 -W ignore - " + arguments + " <<'END'\n" + script + "\nEND");
}

} // namespace test
