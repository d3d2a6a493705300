/*
 * Writes new content beside the target and renames it into place. The order is construction, any
 * number of write() calls, then one commit(). Failures are thrown by systemCall(), except in the
 * destructor.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t modeBeforeUmask = 0666;

// The name is random so that several machines can write the same file in a shared folder.
fs::path temporaryBeside(const fs::path& path) {
    std::uint64_t random = 0;
    systemCall("getrandom", [&] { return ::getrandom(&random, sizeof random, 0); });
    return path.parent_path() / ("." + path.filename().string() + "." + std::to_string(random));
}

FileDescriptor openFolderOf(const fs::path& path) {
    // A bare name such as "a.txt" has an empty parent path, which open() would refuse.
    const fs::path name = path.has_parent_path() ? path.parent_path() : ".";
    return FileDescriptor(
        systemCall(name.native(), [&] { return ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

} // namespace

AtomicFile::AtomicFile(fs::path path)
    : path_(std::move(path)), temporary_(temporaryBeside(path_)), folder_(openFolderOf(path_)) {
    file_ = FileDescriptor(systemCall(path_.native(), [&] {
        // O_EXCL makes a name that is already taken an error, so two writers never share a
        // temporary.
        return ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeBeforeUmask);
    }));
}

AtomicFile::~AtomicFile() {
    if (!renamed_)
        ::unlink(temporary_.c_str());
}

void AtomicFile::write(std::span<const std::byte> bytes) {
    // One call may take only part of the bytes; the rest go round again.
    while (!bytes.empty())
        bytes = bytes.subspan(
            systemCall(path_.native(), [&] { return ::write(file_.get(), bytes.data(), bytes.size()); }));
}

void AtomicFile::commit() {
    // The content must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    systemCall(path_.native(), [&] { return ::fsync(file_.get()); });
    systemCall(path_.native(), [&] { return std::rename(temporary_.c_str(), path_.c_str()); });
    // Set before the last step, which may throw when the temporary name is already gone.
    renamed_ = true;
    systemCall(path_.native(), [&] { return ::fsync(folder_.get()); });
}

} // namespace platform
