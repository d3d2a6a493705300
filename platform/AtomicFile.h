#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <span>

namespace platform {

/// Replaces a file all at once or not at all.
///
/// The bytes go to a dot-named temporary in the same folder. Until commit() the old file is untouched;
/// without commit() the temporary is removed.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void write(std::span<const std::byte> bytes);

    /// When this returns, the content and the name are both on the disk.
    void commit();

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    /// Opened at the start: what can be refused must not wait until the old file is gone.
    FileDescriptor folder_;
    FileDescriptor file_;
    bool renamed_ = false;
};

} // namespace platform
