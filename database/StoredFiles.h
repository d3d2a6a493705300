#pragma once

#include <chrono>
#include <map>
#include <string>

namespace database {

/// A file of the storage folder, as it was before anything was read from it.
struct StoredFile {
    std::chrono::nanoseconds modified{};
    /// Changes whenever the file is replaced, and with the entryRevision by which its rows are made. It is
    /// empty if the file cannot be examined.
    std::string stamp;
};

/// By name. An image that is still being received is not among them.
std::map<std::string, StoredFile> storedFiles();

} // namespace database
