#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A failure of the driver manager, the driver or the database, with their own words.
class OdbcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A connection that the settings of the driver manager do not allow: no odbc.ini defines the data source, or
/// the driver that it names is not installed.
class OdbcSettingsError : public OdbcError {
public:
    using OdbcError::OdbcError;
};

/// One open connection to an ODBC data source. It serves one thread, and never prompts for a login.
class OdbcConnection {
public:
    /// The columns of one row as texts. A null is an empty text.
    using Row = std::span<const std::string>;

    /// A longer value arrives cut to this many bytes.
    static constexpr std::size_t maxTextLength = 255;

    /// Whatever characters the user name and the password hold, they are never more than that. Throws
    /// OdbcSettingsError where the failure lies in the settings, and OdbcError for any other.
    OdbcConnection(std::string_view dataSource, std::string_view user, std::string_view password);
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;
    OdbcConnection(OdbcConnection&&) noexcept;
    OdbcConnection& operator=(OdbcConnection&&) noexcept;
    ~OdbcConnection();

    /// The database's own name for itself, such as "SQLite" or "PostgreSQL".
    const std::string& engine() const { return engine_; }

    /// The name of an owner, table or column between the driver's own quote characters.
    std::string quoted(std::string_view name) const;

    void execute(const std::string& sql);
    void select(const std::string& sql, const std::function<void(Row)>& onRow);

    /// Whether the table or view has a column of that name, in any case. It reads none of its rows.
    bool hasColumn(const std::string& table, std::string_view column);

    /// What `work` executes takes effect as a whole, or, if it throws, not at all.
    void transaction(const std::function<void()>& work);

private:
    class Handle;

    void setAutoCommit(bool on);
    bool isAutoCommitting() const;

    std::unique_ptr<Handle> environment_;
    std::unique_ptr<Handle> connection_;
    char quote_ = ' ';
    std::string engine_;
};

/// A text as an SQL character literal. SQL cannot carry a NUL, so a text that holds one throws OdbcError:
/// cut there, it would stand for another.
std::string sqlLiteral(std::string_view text);

} // namespace platform
