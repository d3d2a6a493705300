#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace platform {

InputFile::InputFile(std::string path) : path_(std::move(path)) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    file_ = FileDescriptor(
        systemCall(path_, [&] { return ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }));

    struct stat status {};
    systemCall(path_, [&] { return ::fstat(file_.get(), &status); });
    if (!S_ISREG(status.st_mode))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                path_ + " is not a regular file");
    size_ = status.st_size;
}

std::size_t InputFile::readAt(std::uint64_t offset, std::span<std::byte> buffer) const {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const auto rest = buffer.subspan(total);
        const auto count = systemCall(path_, [&] {
            return ::pread(file_.get(), rest.data(), rest.size(), static_cast<off_t>(offset + total));
        });
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

} // namespace platform
