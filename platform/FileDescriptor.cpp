/*
 * Turns errno into exceptions and closes each descriptor with its owner.
 */
#include "platform/FileDescriptor.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace platform {

void throwSystemError(std::string_view subject) {
    // Saved first, because building the string may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string(subject));
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The old descriptor closes with this local; a self-move keeps its own.
    const FileDescriptor previous(std::exchange(descriptor_, std::exchange(other.descriptor_, none)));
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (descriptor_ != none)
        ::close(descriptor_);
}

} // namespace platform
