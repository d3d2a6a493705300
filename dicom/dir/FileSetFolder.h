#pragma once

#include "dicom/core/StringValues.h"

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace dicom {

/// The folder that holds a DICOMDIR, and the way from its file IDs to paths.
///
/// File IDs are in capitals, but Linux shows the names of a plain ISO 9660 disc in lower case. So where
/// the exact name is missing, one that differs only in case stands for it. Each folder is listed once.
class FileSetFolder {
public:
    /// With or without a final slash.
    explicit FileSetFolder(const std::filesystem::path& folder) : root_((folder / "").parent_path()) {}

    /// A component that matches nothing stays as it is. None can lead out of the folder, since a code
    /// string holds neither dots nor slashes.
    std::string pathOf(const std::vector<CS>& fileID);

private:
    /// The names in one folder, by their form in capitals.
    using Listing = std::map<std::string, std::set<std::string>>;

    const Listing& listingOf(const std::filesystem::path& folder);
    std::string nameIn(const std::filesystem::path& folder, const std::string& wanted);

    std::filesystem::path root_;
    std::map<std::filesystem::path, Listing> listings_;
};

} // namespace dicom
