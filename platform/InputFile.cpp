/*
 * Opens a file, checks its kind and size through the descriptor, and then reads at explicit
 * offsets, so reads share no file position.
 */
#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace platform {

InputFile::InputFile(std::string path, Links links) : path_(std::move(path)) {
    const auto notRegular = [this] { return std::runtime_error(path_ + " is not a regular file"); };
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
    try {
        file_ = FileDescriptor(systemCall(path_, [&] { return ::open(path_.c_str(), flags); }));
    } catch (const std::system_error& failure) {
        // With O_NOFOLLOW, open() reports a link in the file's place by this code. When links are
        // followed, the same code means a real loop and is passed on.
        if (links == Links::Refuse && failure.code() == std::errc::too_many_symbolic_link_levels)
            throw notRegular();
        throw;
    }

    struct stat status {};
    // Asking the descriptor and not the path describes the very file that was opened.
    systemCall(path_, [&] { return ::fstat(file_.get(), &status); });
    if (!S_ISREG(status.st_mode))
        throw notRegular();
    size_ = status.st_size;
}

std::size_t InputFile::readAt(std::uint64_t offset, std::span<std::byte> buffer) const {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const auto rest = buffer.subspan(total);
        const auto count = systemCall(path_, [&] {
            return ::pread(file_.get(), rest.data(), rest.size(), static_cast<off_t>(offset + total));
        });
        // Zero means the end of the file. With 60 bytes left and 100 asked for, the first turn may
        // read 60, the next 0, and the result is 60.
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

} // namespace platform
