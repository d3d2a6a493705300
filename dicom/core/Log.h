#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace dicom {

constexpr std::size_t keptLogLines = 1024;

/// Adds a line to the console log, from any thread and without waiting for the user interface.
/// Failures ("Exception caught: ") and the application's own lines ("DApplication:") also go to
/// standard error.
void log(std::string_view line);

/// Adds a line that goes to standard error too, like a failure: what a peer was refused without one, which
/// whoever runs the server without its console has to see as well.
void logNotice(std::string_view line);

void logException(const std::exception& failure);
/// The same for a failure about something that its text does not name, such as a file: the subject comes
/// first, shown as printableBytes() shows it.
void logException(const std::exception& failure, std::string_view subject);

/// The last `keptLogLines` lines, oldest first.
std::vector<std::string> logLines();

} // namespace dicom
