#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace database {

/// The stamp of a row that the indexer is to enter again. No file has it, but it says that the row was made
/// from one, which a row without a stamp does not.
inline constexpr std::string_view outdatedStamp = "outdated";

/// A file of the storage folder, as it was before anything was read from it.
struct StoredFile {
    /// Whether a row with that stamp was made from this file as it is, but by the rules of another revision,
    /// or outdated since.
    bool isEnteredByOtherRules(std::string_view rowStamp) const;

    std::chrono::nanoseconds modified{};
    /// Changes whenever the file is replaced, and with the entryRevision by which its rows are made. It is
    /// empty if the file cannot be examined.
    std::string stamp;
};

/// By name. An image that is still being received is not among them.
std::map<std::string, StoredFile> storedFiles();

} // namespace database
