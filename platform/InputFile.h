#pragma once

#include "platform/FileDescriptor.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// Whether a link that stands in place of the file is followed.
enum class Links { Follow, Refuse };

/// A regular file, open for reading at any offset. Anything else is refused as it is opened, with
/// std::runtime_error; a failure of the system is a std::system_error.
class InputFile {
public:
    InputFile(std::string path, Links links);

    /// The size that the file had when it was opened.
    std::uint64_t size() const { return size_; }

    /// Returns the number of bytes read, which is less than asked for only at the end of the file.
    std::size_t readAt(std::uint64_t offset, std::span<std::byte> buffer) const;

private:
    std::string path_;
    FileDescriptor file_;
    std::uint64_t size_;
};

} // namespace platform
