/*
 * Sets up a database for tests in a folder of its own, either an SQLite file or a private
 * PostgreSQL server, and points the process at it through environment variables. Statements run
 * through the command-line client of the engine. takeDown and bringUp make the database vanish and
 * return with its data, by renaming the file or by stopping and restarting the server.
 */
#include "tests/support/DataSource.h"

#include "tests/support/Command.h"

#include <unistd.h>

#include <cstdlib>

namespace test {
namespace {

// Must hold no single quote, since psql() puts it between single quotes.
constexpr const char* password = "p;Port=1}{ +%41?";

/// A program of the newest PostgreSQL server that is installed.
std::string serverProgram(const std::string& name) {
    // The shell expands this when the command runs. With -v, version 9 sorts before 10, so the
    // last line is the newest.
    return "$(ls -dv /usr/lib/postgresql/*/bin | tail -1)/" + name;
}

// PostgreSQL refuses to run as root.
std::string asServerUser(const std::string& script) {
    // The script goes between single quotes and so must contain none. The change to / avoids a
    // current directory that the server's user may not enter.
    return std::string("cd / && ") + (::geteuid() == 0 ? "runuser -u postgres -- " : "") + "sh -c '" +
           script + "'";
}

} // namespace

std::ostream& operator<<(std::ostream& stream, Engine engine) {
    return stream << (engine == Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// The environment belongs to the whole process, so the latest source wins. Clearing the
// credentials keeps those of an earlier PostgreSQL source from reaching an SQLite one.
DataSource::DataSource(Engine engine) : engine_(engine), lifeline_(nullptr, ::pclose) {
    ::setenv("ODBCINI", (folder_ / "odbc.ini").c_str(), true);
    ::unsetenv("KELVANE_DB_USER");
    ::unsetenv("KELVANE_DB_PASSWORD");
    if (engine == Engine::SQLite)
        outputOf("'" KELVANE_SOURCE_DIR "/database/setup' " + folder_ / "" + " '" KELVANE_BUILD_DIR "'");
    else
        createPostgreSQL();
}

void DataSource::createPostgreSQL() {
    ::setenv("KELVANE_DB_USER", "archive", true);
    ::setenv("KELVANE_DB_PASSWORD", password, true);
    writeFile(folder_ / "password", password);
    writeFile(folder_ / "odbc.ini", "[QUARNEXDB]\nDriver = PostgreSQL ANSI\nServername = " + folder_ / "" +
                                        "\nPort = 5432\nDatabase = quarnexdb\nCommLog = 0\n"
                                        "ConnSettings = SET client_encoding TO 'SQL_ASCII'\n");
    // Has to come after the files are written and before initdb, which runs as postgres, reads the
    // password file and creates the cluster here.
    if (::geteuid() == 0)
        outputOf("chown -R postgres " + folder_ / "");

    outputOf(asServerUser(serverProgram("initdb") + " --no-sync --locale C --auth scram-sha-256 -U archive" +
                          " --pwfile " + folder_ / "password" + " " + folder_ / "cluster"));
    startPostgreSQL();
    // PostgreSQL allows an encoding other than that of the template only with template0.
    outputOf(psql("postgres") + " -c \"CREATE DATABASE quarnexdb TEMPLATE template0 ENCODING 'SQL_ASCII'\"");
    outputOf(psql("quarnexdb") + " -f '" KELVANE_SOURCE_DIR "/database/postgresql.sql'");
}

void DataSource::startPostgreSQL() {
    // An empty -h turns TCP off, leaving only the socket in the folder, so servers of different
    // folders can share the port number.
    const std::string server = serverProgram("postgres") + " -F -h \"\" -p 5432 -k " + folder_ / "" + " -D " +
                               folder_ / "cluster" + " >>" + folder_ / "log" + " 2>&1";
    // The shell waits in read until the pipe closes, by pclose or because the test process died,
    // and then interrupts the server and waits for it. The e flag keeps other child programs from
    // holding the pipe open.
    lifeline_.reset(::popen(asServerUser(server + " & read end; kill -INT $!; wait").c_str(), "we"));
    // Polls for about a minute. On failure the log is printed, so it ends up in the exception that
    // outputOf throws.
    outputOf("for try in $(seq 600); do " + serverProgram("pg_isready") + " -q -p 5432 -h " + folder_ / "" +
             " && exit; sleep 0.1; done; cat " + folder_ / "log" + "; exit 1");
}

std::string DataSource::psql(const std::string& database) const {
    // ON_ERROR_STOP makes a failing statement end psql with an error, which outputOf turns into an
    // exception; -X ignores the user's own settings.
    return "PGPASSWORD='" + std::string(password) + "' " + serverProgram("psql") +
           " -XqAt -v ON_ERROR_STOP=1 -U archive -p 5432 -h " + folder_ / "" + " -d " + database;
}

std::string DataSource::sql(const std::string& statements) const {
    // Going through a file spares the statements from quoting for the shell.
    writeFile(folder_ / "statements.sql", statements + ";\n");
    const std::string shell = engine_ == Engine::SQLite
                                  ? "sqlite3 -bail -batch -init /dev/null " + folder_ / "quarnexdb.sqlite"
                                  : psql("quarnexdb");
    return outputOf(shell + " <" + folder_ / "statements.sql");
}

void DataSource::dropColumns(
    const std::vector<std::pair<std::string_view, std::string_view>>& columns) const {
    std::string statements;
    for (const auto& [table, name] : columns)
        statements += "ALTER TABLE " + std::string(table) + " DROP COLUMN " + std::string(name) +
                      (engine_ == Engine::SQLite ? ";\n" : " CASCADE;\n");
    // CASCADE also drops the views that use a column, so they are created again afterwards.
    if (engine_ == Engine::PostgreSQL)
        statements += "\\i '" KELVANE_SOURCE_DIR "/database/postgresql-views.sql'\n";
    sql(statements);
}

void DataSource::stampAsBefore(int revision) const {
    // With revision 3, each " r3" is cut out of the stored names.
    sql("UPDATE IMAGE SET ISTAFILENAME = replace(ISTAFILENAME, ' r" + std::to_string(revision) + "', '')");
}

void DataSource::takeDown() {
    if (engine_ == Engine::SQLite)
        std::filesystem::rename(folder_ / "quarnexdb.sqlite", folder_ / "away");
    else
        lifeline_.reset();
}

// Expects an earlier takeDown: without the renamed file the SQLite branch throws.
void DataSource::bringUp() {
    if (engine_ == Engine::SQLite)
        std::filesystem::rename(folder_ / "away", folder_ / "quarnexdb.sqlite");
    else
        startPostgreSQL();
}

std::string indexerIn(const std::filesystem::path& workingDirectory, const std::string& runner) {
    return "cd " + workingDirectory.string() + " && " + runner + " '" KELVANE_BUILD_DIR "/kelvane-index'";
}

} // namespace test
