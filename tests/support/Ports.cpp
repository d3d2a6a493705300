#include "tests/support/Ports.h"

#include "platform/FileDescriptor.h"
#include "platform/ListeningSocket.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace test {
namespace {

constexpr int lowest = 10000;

/// The number of ports from `lowest` up to the first that the system hands out.
int spanBelowTheSystemsPorts() {
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int first = 32768;
    range >> first;
    if (first <= lowest)
        throw std::runtime_error("the system hands out ports from " + std::to_string(first) +
                                 ", which leaves " + "the tests none from " + std::to_string(lowest));
    return first - lowest;
}

/// Tests run side by side in processes of their own, so each claims its ports by a lock on a file named after
/// the port. The system lets the lock go when the process ends, however it ends.
std::optional<platform::FileDescriptor> claim(int port) {
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvane-test-ports";
    std::filesystem::create_directories(folder);
    platform::FileDescriptor lock(
        ::open((folder / std::to_string(port)).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666));
    if (lock.get() < 0 || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    return lock;
}

bool isFree(int port) {
    try {
        const platform::ListeningSocket listening(port);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

int unusedPort() {
    static std::mutex mutex;
    static std::vector<platform::FileDescriptor> claimed;
    static const int span = spanBelowTheSystemsPorts();
    static std::minstd_rand draw{std::random_device{}()};

    const std::scoped_lock lock(mutex);
    const int start = static_cast<int>(draw() % span);
    for (int step = 0; step < span; ++step) {
        const int port = lowest + (start + step) % span;
        if (auto claim = test::claim(port); claim && isFree(port)) {
            claimed.push_back(std::move(*claim));
            return port;
        }
    }
    throw std::runtime_error("no port below " + std::to_string(lowest + span) + " is free");
}

} // namespace test
