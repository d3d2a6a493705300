#pragma once

#include <cerrno>
#include <string_view>
#include <utility>

namespace platform {

/// Throws errno as a std::system_error about `subject`.
[[noreturn]] void throwSystemError(std::string_view subject);

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto systemCall(std::string_view subject, Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throwSystemError(subject);
    }
}

/// The one owner of an open file descriptor.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, none)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return descriptor_; }

private:
    static constexpr int none = -1;

    int descriptor_ = none;
};

} // namespace platform
