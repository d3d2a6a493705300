/*
 * Builds a path from a file ID one folder at a time, matching each component against a stored
 * listing keyed by names in capitals.
 */
#include "dicom/dir/FileSetFolder.h"

#include "dicom/core/Text.h"

namespace dicom {

namespace fs = std::filesystem;

std::string FileSetFolder::pathOf(const std::vector<CS>& fileID) {
    fs::path path = root_;
    for (const CS& component : fileID)
        path /= nameIn(path, component.text);
    return path;
}

std::string FileSetFolder::nameIn(const fs::path& folder, const std::string& wanted) {
    const Listing& listing = listingOf(folder);
    const auto match = listing.find(inCapitals(wanted));
    // The exact name wins. Otherwise the first in byte order does: for "CT1", "Ct1" comes before
    // "ct1".
    return match == listing.end() || match->second.contains(wanted) ? wanted : *match->second.begin();
}

const FileSetFolder::Listing& FileSetFolder::listingOf(const fs::path& folder) {
    const auto [listing, isNew] = listings_.try_emplace(folder);
    if (isNew) {
        // A folder that cannot be listed has no names. The failure shows when a file in it is opened.
        std::error_code failure;
        // An absolute folder replaces the ".", and an empty one becomes the current folder.
        for (fs::directory_iterator file("." / folder, failure), end; file != end; file.increment(failure)) {
            const std::string name = file->path().filename();
            listing->second[inCapitals(name)].insert(name);
        }
    }
    return listing->second;
}

} // namespace dicom
