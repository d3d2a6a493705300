#include "platform/OdbcConnection.h"

#include "platform/OdbcSettings.h"

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace platform {
namespace {

constexpr SQLULEN loginTimeoutSeconds = 5;

/// The text between two delimiters, with every closing delimiter inside it doubled.
std::string enclosed(char opening, std::string_view text, char closing) {
    std::string result(1, opening);
    for (const char c : text)
        result.append(c == closing ? 2 : 1, c);
    return result + closing;
}

// Not every driver takes the braces off a name, so a name gets them only when it needs them.
std::string connectString(std::string_view dataSource, std::string_view user, std::string_view password) {
    const auto escaped = [](std::string_view name) {
        return name.find_first_of(";{}=") == name.npos ? std::string(name) : enclosed('{', name, '}');
    };
    return "DSN=" + escaped(dataSource) + ";UID=" + escaped(user) +
           ";PWD=" + (password.empty() ? "" : enclosed('{', password, '}'));
}

// A driver is unloaded with its last connection, and with it the library through which it reads odbc.ini.
// That library never frees its cache, so each reloading would leak another.
void keepSettingsLibraryLoaded() {
    [[maybe_unused]] static void* const library = ::dlopen("libodbcinst.so.2", RTLD_LAZY);
}

// ODBC declares its input texts without const, and passes integer attributes as pointers.
SQLCHAR* inputText(const std::string& text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
}

SQLPOINTER integerAttribute(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value);
}

// The driver manager says the same of a source that no file defines and of a driver that is not installed:
// that it found no data source of that name.
void requireInstalledDriver(std::string_view dataSource) {
    const OdbcSettings settings(dataSource);
    if (settings.file().empty())
        throw OdbcSettingsError("neither " + settings.usersFile() + " nor " + settings.systemFile().string() +
                                " defines the data source " + std::string(dataSource));
    const std::string driver = settings.value("Driver");
    if (driver.empty())
        throw OdbcSettingsError(settings.file().string() + " names no Driver for " + std::string(dataSource));
    if (!isDriverInstalled(driver))
        throw OdbcSettingsError("the driver \"" + driver + "\" that " + settings.file().string() +
                                " names for " + std::string(dataSource) +
                                " is not installed: odbcinst -q -d lists those that are");
}

} // namespace

/// Owns an environment, connection or statement handle.
class OdbcConnection::Handle {
public:
    Handle(SQLSMALLINT type, const Handle* parent) : type_(type) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent ? parent->get() : SQL_NULL_HANDLE, &handle_)))
            throw OdbcError(parent ? parent->diagnosis() : "ODBC is not available");
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    ~Handle() {
        if (type_ == SQL_HANDLE_DBC)
            SQLDisconnect(handle_);
        SQLFreeHandle(type_, handle_);
    }

    SQLHANDLE get() const { return handle_; }

    /// Throws if a call on this handle failed. Returns false if it found no data.
    bool check(SQLRETURN result) const {
        if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
            throw OdbcError(diagnosis());
        return result != SQL_NO_DATA;
    }

private:
    std::string diagnosis() const {
        std::array<SQLCHAR, SQL_SQLSTATE_SIZE + 1> state{};
        std::array<SQLCHAR, SQL_MAX_MESSAGE_LENGTH> message{};
        SQLINTEGER nativeCode = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(type_, handle_, 1, state.data(), &nativeCode, message.data(), message.size(), &length);

        const std::string_view text = reinterpret_cast<const char*>(message.data());
        return "ODBC error " + std::string(reinterpret_cast<const char*>(state.data())) + ": " +
               std::string(text.substr(0, text.find('\n')));
    }

    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

OdbcConnection::OdbcConnection(std::string_view dataSource,
                               std::string_view user,
                               std::string_view password) {
    keepSettingsLibraryLoaded();
    std::unique_lock oneAtATime = lockOdbcSettings();

    environment_ = std::make_unique<Handle>(SQL_HANDLE_ENV, nullptr);
    environment_->check(
        SQLSetEnvAttr(environment_->get(), SQL_ATTR_ODBC_VERSION, integerAttribute(SQL_OV_ODBC3), 0));
    connection_ = std::make_unique<Handle>(SQL_HANDLE_DBC, environment_.get());
    const SQLHDBC handle = connection_->get();
    connection_->check(
        SQLSetConnectAttr(handle, SQL_ATTR_LOGIN_TIMEOUT, integerAttribute(loginTimeoutSeconds), 0));
    try {
        connection_->check(SQLDriverConnect(handle, nullptr,
                                            inputText(connectString(dataSource, user, password)), SQL_NTS,
                                            nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    } catch (const OdbcError&) {
        requireInstalledDriver(dataSource);
        throw;
    }
    oneAtATime.unlock();

    const auto information = [&](SQLUSMALLINT subject) -> std::string {
        std::array<char, maxTextLength + 1> text{};
        connection_->check(SQLGetInfo(handle, subject, text.data(), text.size(), nullptr));
        return text.data();
    };
    quote_ = information(SQL_IDENTIFIER_QUOTE_CHAR)[0];

    // A server can be set to take a backslash for an escape, with which a text could end its own literal.
    engine_ = information(SQL_DBMS_NAME);
    if (engine_ == "PostgreSQL")
        execute("SET standard_conforming_strings = on");
}

OdbcConnection::OdbcConnection(OdbcConnection&&) noexcept = default;
OdbcConnection& OdbcConnection::operator=(OdbcConnection&&) noexcept = default;
OdbcConnection::~OdbcConnection() = default;

// A driver that has no quote character reports a blank.
std::string OdbcConnection::quoted(std::string_view name) const {
    return quote_ == ' ' ? std::string(name) : enclosed(quote_, name, quote_);
}

void OdbcConnection::execute(const std::string& sql) {
    const Handle statement(SQL_HANDLE_STMT, connection_.get());
    statement.check(SQLExecDirect(statement.get(), inputText(sql), SQL_NTS));
}

void OdbcConnection::select(const std::string& sql, const std::function<void(Row)>& onRow) {
    const Handle statement(SQL_HANDLE_STMT, connection_.get());
    statement.check(SQLExecDirect(statement.get(), inputText(sql), SQL_NTS));

    SQLSMALLINT columnCount = 0;
    statement.check(SQLNumResultCols(statement.get(), &columnCount));
    std::vector<std::string> row(columnCount);

    while (statement.check(SQLFetch(statement.get()))) {
        for (SQLSMALLINT column = 0; column < columnCount; ++column) {
            std::array<char, maxTextLength + 1> text{};
            SQLLEN length = 0;
            statement.check(
                SQLGetData(statement.get(), column + 1, SQL_C_CHAR, text.data(), text.size(), &length));
            row[column] = length == SQL_NULL_DATA ? "" : text.data();
        }
        onRow(row);
    }
}

bool OdbcConnection::hasColumn(const std::string& table, std::string_view column) {
    const Handle statement(SQL_HANDLE_STMT, connection_.get());
    statement.check(
        SQLExecDirect(statement.get(), inputText("SELECT * FROM " + table + " WHERE 1=0"), SQL_NTS));

    SQLSMALLINT columnCount = 0;
    statement.check(SQLNumResultCols(statement.get(), &columnCount));
    const auto sameLetter = [](unsigned char a, unsigned char b) {
        return std::toupper(a) == std::toupper(b);
    };
    for (SQLUSMALLINT number = 1; number <= columnCount; ++number) {
        std::array<char, maxTextLength + 1> name{};
        statement.check(SQLColAttribute(statement.get(), number, SQL_DESC_NAME, name.data(), name.size(),
                                        nullptr, nullptr));
        if (std::ranges::equal(std::string_view(name.data()), column, sameLetter))
            return true;
    }
    return false;
}

void OdbcConnection::transaction(const std::function<void()>& work) {
    setAutoCommit(false);
    try {
        work();
        connection_->check(SQLEndTran(SQL_HANDLE_DBC, connection_->get(), SQL_COMMIT));
    } catch (...) {
        // The engine may have undone the transaction itself, as SQLite does on a full disk. Then ending it
        // fails too, saying only that there is none, and the failure that undid it is the one to report,
        // unless the connection stays in a mode in which no later statement would take effect.
        SQLEndTran(SQL_HANDLE_DBC, connection_->get(), SQL_ROLLBACK);
        SQLSetConnectAttr(connection_->get(), SQL_ATTR_AUTOCOMMIT, integerAttribute(SQL_AUTOCOMMIT_ON), 0);
        if (!isAutoCommitting())
            setAutoCommit(true);
        throw;
    }
    setAutoCommit(true);
}

bool OdbcConnection::isAutoCommitting() const {
    SQLULEN mode = SQL_AUTOCOMMIT_OFF;
    connection_->check(SQLGetConnectAttr(connection_->get(), SQL_ATTR_AUTOCOMMIT, &mode, 0, nullptr));
    return mode == SQL_AUTOCOMMIT_ON;
}

void OdbcConnection::setAutoCommit(bool on) {
    connection_->check(SQLSetConnectAttr(connection_->get(), SQL_ATTR_AUTOCOMMIT,
                                         integerAttribute(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0));
}

std::string sqlLiteral(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        throw OdbcError("a NUL byte cannot stand in an SQL literal");
    return enclosed('\'', text, '\'');
}

} // namespace platform
