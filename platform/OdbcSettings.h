#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

/// The driver manager reads its settings into static buffers without a lock, both while it makes a
/// connection and while it answers the questions below. Whoever does either holds this lock.
std::unique_lock<std::mutex> lockOdbcSettings();

/// A data source's definition, found as the driver manager finds it: in the user's odbc.ini, which ODBCINI
/// names or else is ~/.odbc.ini, and then in the system's. The caller holds lockOdbcSettings().
class OdbcSettings {
public:
    explicit OdbcSettings(std::string_view dataSource);

    /// The file that defines the data source, by its full path; empty if neither does.
    const std::filesystem::path& file() const { return file_; }

    /// The files that it is looked for in, for a message that neither defines it. The user's says whether
    /// ODBCINI named it.
    std::string usersFile() const;
    const std::filesystem::path& systemFile() const { return systemFile_; }

    /// A setting of the definition; empty where it has none.
    std::string value(const std::string& key) const;

private:
    std::string dataSource_;
    std::filesystem::path userFile_;
    std::filesystem::path systemFile_;
    std::filesystem::path file_;
    bool isUsers_ = false;
};

/// Whether odbcinst.ini defines a driver of this name, or the name is that of a file. The caller holds
/// lockOdbcSettings().
bool isDriverInstalled(const std::string& driver);

} // namespace platform
