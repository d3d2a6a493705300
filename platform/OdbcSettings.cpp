/*
 * Finds the odbc.ini that defines a data source and reads its settings through the installer
 * library of the driver manager. The constructor works out the paths of the user's and the
 * system's file, then lists the sections of one after the other and stops at the first match;
 * value() later reads in the mode of that match. The mode is global to the process, so a
 * ConfigMode sets it for one scope. Callers hold lockOdbcSettings() throughout, or another thread
 * could change the mode between two reads.
 */
#include "platform/OdbcSettings.h"

#include <odbcinst.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

// The folders that the driver manager was built to read; the header that declares them is not installed for
// programs of its users.
extern "C" char* odbcinst_user_file_path(char* buffer);
extern "C" char* odbcinst_system_file_path(char* buffer);

namespace platform {
namespace {

constexpr std::string_view odbcIni = "odbc.ini";

/// Reads a setting of one file, or with no section the names of all its sections, one after another.
std::string profileString(const char* section, const char* key, const char* file) {
    std::vector<char> text(4096);
    const int length = SQLGetPrivateProfileString(section, key, "", text.data(), text.size(), file);
    // The names of sections are divided by NULs, so the text is built from its length: read as a C
    // string it would end after the first name.
    return std::string(text.data(), std::clamp<std::size_t>(length, 0, text.size()));
}

bool sameName(std::string_view a, std::string_view b) {
    // Texts of different lengths are unequal. The bytes go through unsigned char because tolower()
    // is undefined for a negative char.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// Reads settings in the user's or the system's files only, as long as it lives.
class ConfigMode {
public:
    explicit ConfigMode(bool users) { SQLSetConfigMode(users ? ODBC_USER_DSN : ODBC_SYSTEM_DSN); }
    ConfigMode(const ConfigMode&) = delete;
    ConfigMode& operator=(const ConfigMode&) = delete;
    // Puts back the mode in which the driver manager reads both files, which a later connection
    // relies on.
    ~ConfigMode() { SQLSetConfigMode(ODBC_BOTH_DSN); }
};

std::filesystem::path folderOf(char* (*find)(char*)) {
    std::array<char, 4096> folder{};
    return find(folder.data());
}

} // namespace

std::unique_lock<std::mutex> lockOdbcSettings() {
    static std::mutex settings;
    // The lock moves to the caller, so a call whose result is dropped unlocks again at once.
    return std::unique_lock(settings);
}

OdbcSettings::OdbcSettings(std::string_view dataSource) : dataSource_(dataSource) {
    const char* chosen = std::getenv("ODBCINI");
    // An empty ODBCINI counts as unset. A relative one is completed for the messages: "odbc.ini"
    // in /srv becomes /srv/odbc.ini.
    userFile_ = chosen && *chosen ? std::filesystem::absolute(chosen)
                                  : folderOf(odbcinst_user_file_path) / ("." + std::string(odbcIni));
    systemFile_ = folderOf(odbcinst_system_file_path) / odbcIni;

    // The user's file comes first, so its definition hides one of the same name in the system's.
    for (const bool users : {true, false}) {
        const ConfigMode mode(users);
        const std::string sections = profileString(nullptr, nullptr, odbcIni.data());
        for (std::string_view rest = sections; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\0'), rest.size());
            if (sameName(rest.substr(0, end), dataSource)) {
                file_ = users ? userFile_ : systemFile_;
                isUsers_ = users;
                return;
            }
            // Skips the name and its NUL: of "OTHER\0MINE\0" it takes 6 bytes. The minimum covers
            // a last name without a NUL.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
}

std::string OdbcSettings::usersFile() const {
    const char* chosen = std::getenv("ODBCINI");
    return userFile_.string() + (chosen && *chosen ? " (ODBCINI)" : "");
}

std::string OdbcSettings::value(const std::string& key) const {
    if (file_.empty())
        return {};
    const ConfigMode mode(isUsers_);
    return profileString(dataSource_.c_str(), key.c_str(), odbcIni.data());
}

bool isDriverInstalled(const std::string& driver) {
    std::error_code unknown;
    // A driver may be given by either key or by an absolute path. The error code keeps a path that
    // cannot be examined from throwing; it counts as not installed.
    return !profileString(driver.c_str(), "Driver", "odbcinst.ini").empty() ||
           !profileString(driver.c_str(), "Driver64", "odbcinst.ini").empty() ||
           (driver.starts_with('/') && std::filesystem::is_regular_file(driver, unknown));
}

} // namespace platform
