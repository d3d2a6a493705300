#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A new empty folder that is removed, with its content, at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);

/// Creates the folders on the way.
void writeFile(const std::filesystem::path& path, std::string_view content);

/// One of the files that python3-pydicom installs, such as "test_files/CT_small.dcm".
std::string pydicomFile(std::string_view name);

} // namespace test
