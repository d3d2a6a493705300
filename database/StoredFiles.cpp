#include "database/StoredFiles.h"

#include "dicom/net/query/DataSource.h"
#include "dicom/object/Library.h"

#include <sys/stat.h>

#include <filesystem>

namespace database {
namespace {

// A file system's clock may be coarse, but a replacement never has the inode of the file that it replaces.
// A link is examined itself, so that one that comes in place of a file is a replacement too.
StoredFile examine(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    const auto modified =
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return {modified, std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " +
                          std::to_string(modified.count()) + dicom::currentStampEnd()};
}

} // namespace

bool StoredFile::isEnteredByOtherRules(std::string_view rowStamp) const {
    const std::string_view ofFile = std::string_view(stamp).substr(0, stamp.rfind(dicom::currentStampEnd()));
    return rowStamp == outdatedStamp ||
           (rowStamp != stamp && rowStamp.starts_with(ofFile) &&
            (rowStamp.size() == ofFile.size() || rowStamp.substr(ofFile.size()).starts_with(" r")));
}

std::map<std::string, StoredFile> storedFiles() {
    std::map<std::string, StoredFile> files;
    for (const auto& file : std::filesystem::directory_iterator(dicom::library().storageDir))
        if (std::string name = file.path().filename(); !name.starts_with('.'))
            files.emplace(std::move(name), examine(file.path()));
    return files;
}

} // namespace database
