/*
 * Tests real data sources: what SQLite and PostgreSQL have to do alike through an OdbcConnection,
 * and what the message of a failed connection has to say. Tests for both engines share a fixture
 * that makes the source and then connects to it; the others prepare their own. Conversions and
 * literals are judged by the engine itself, which valueOf() asks to select them. Tests of the
 * settings write or edit an odbc.ini and then connect, or run a program that reads it.
 */
#include "tests/support/DataSource.h"

#include "dicom/net/query/Clauses.h"
#include "dicom/net/query/QueryDatabase.h"
#include "tests/support/Command.h"

#include <gmock/gmock.h>

namespace {

using namespace dicom;
using namespace test;
using namespace testing;
using platform::OdbcConnection;
using platform::OdbcError;

OdbcConnection connect() {
    return QueryDatabase::connect(DatabaseLogin::fromEnvironment());
}

// The text "no row" stays if the engine returns none, which keeps that case apart from a null,
// read as an empty text. Of several rows the last would count.
std::string valueOf(OdbcConnection& connection, const std::string& term) {
    std::string value = "no row";
    connection.select("SELECT " + term, [&](OdbcConnection::Row row) { value = row.front(); });
    return value;
}

class EitherEngine : public TestWithParam<Engine> {
protected:
    // Declared before the connection, and so made before it and destroyed after it.
    DataSource source{GetParam()};
    OdbcConnection connection = connect();
};

INSTANTIATE_TEST_SUITE_P(DataSource,
                         EitherEngine,
                         Values(Engine::SQLite, Engine::PostgreSQL),
                         PrintToStringParamName());

TEST_P(EitherEngine, ConvertsTheSameDatesAndRefusesTheSame) {
    EXPECT_EQ(valueOf(connection, sqlDate(DA("20200305").toString())), "2020-03-05");
    EXPECT_EQ(valueOf(connection, sqlDate("29-FEB-2024")), "2024-02-29");
    // 2023 has no 29 February, 20201301 has a month 13 and 20200132 a day 32. The engine has to
    // refuse them, not carry them over into the next month or year.
    for (const char* date : {"20230229", "20201301", "20200132"})
        EXPECT_THROW(valueOf(connection, sqlDate(DA(date).toString())), OdbcError) << date;
    // No date of the year 0 is ever written, but SQLite's own conversion holds to the same rule.
    if (GetParam() == Engine::SQLite) {
        EXPECT_THROW(valueOf(connection, sqlDate(DA("00000101").toString())), OdbcError);
    }
}

TEST_P(EitherEngine, ReadsALiteralBackAsItsText) {
    // A server that is set to take a backslash for an escape takes it for text all the same.
    if (GetParam() == Engine::PostgreSQL)
        source.sql("ALTER DATABASE quarnexdb SET standard_conforming_strings = off");
    // The changed setting holds for sessions that begin after it, so the fixture's connection,
    // already open, would not show its effect.
    OdbcConnection afterwards = connect();
    // The texts try what could end a literal or be read as more than text: a quote, a backslash
    // before a quote, a parameter mark, an ODBC escape in braces, the signs of comments and of
    // dollar quoting, and a byte that is not UTF-8.
    for (const std::string text :
         {"O'NEIL", "' OR '1'='1", "\\'; DROP TABLE IMAGE; --", "? {fn now()} \"[x]\" /* $$", "M\xFCLLER"})
        EXPECT_EQ(valueOf(afterwards, platform::sqlLiteral(text)), text);

    // The length is given because a view made from the literal alone would end before the NUL.
    EXPECT_THROW(platform::sqlLiteral(std::string_view("A\0'B", 4)), OdbcError);
    // The literal itself is whole; the value is cut to maxTextLength when it is read, from 300
    // bytes to 255.
    EXPECT_EQ(valueOf(connection, platform::sqlLiteral(std::string(300, 'x'))), std::string(255, 'x'));
    EXPECT_EQ(valueOf(connection, "NULL"), "");
}

TEST_P(EitherEngine, TakesADoubleQuotedNameForAColumnOnlyAndNeverForText) {
    // Without a FROM there is no column of that name. SQLite by default would then take the quoted
    // name for a text and return it, which would hide a misspelt column.
    EXPECT_THROW(valueOf(connection, "\"PNAMEGROUPS\""), OdbcError);
    EXPECT_THROW(connection.execute("CREATE INDEX PATIENT_BY_NOTHING ON PATIENT (\"NOTHING\")"), OdbcError);
    EXPECT_EQ(valueOf(connection, "count(" + connection.quoted("PPATIENTID") + ") FROM " +
                                      DatabaseLogin::fromEnvironment().tableName(connection, "PATIENT")),
              "0");
}

TEST_P(EitherEngine, UndoesAFailedTransactionAndGoesOn) {
    // The first insert succeeds and the second names a patient that has no row, so the failure
    // comes when there is already something to undo.
    const auto orphan = [&] {
        connection.execute("INSERT INTO PATIENT (PPATIENTID) VALUES ('undone')");
        connection.execute("INSERT INTO STUDY (TSTUDYINSTANCEUID, TPATIENTID) VALUES ('1', 'nobody')");
    };
    EXPECT_THROW(connection.transaction(orphan), OdbcError);
    // A second transaction on the same connection shows that the failed one left it usable. Only
    // "kept" may be found afterwards.
    connection.transaction([&] { connection.execute("INSERT INTO PATIENT (PPATIENTID) VALUES ('kept')"); });
    EXPECT_EQ(source.sql("SELECT PPATIENTID FROM PATIENT"), "kept\n");
}

// SQLite undoes a transaction itself when the disk is full, so that ending it finds none to end.
TEST(DataSource, NamesAFullDiskAsTheCauseOfAFailedTransactionAndGoesOn) {
    const DataSource source(Engine::SQLite);
    OdbcConnection connection = connect();
    // Limits the database to the pages that it has now, so that it cannot grow, as on a full disk.
    // The inserts below bring 100 surnames of 255 bytes, 25,500 in all, more than the free room in
    // those pages.
    connection.execute("PRAGMA max_page_count = " +
                       valueOf(connection, "page_count FROM pragma_page_count()"));
    const auto fill = [&] {
        for (int row = 0; row < 100; ++row)
            connection.execute("INSERT INTO PATIENT (PPATIENTID, PSURNAME) VALUES ('" + std::to_string(row) +
                               "', '" + std::string(255, 'x') + "')");
    };
    // The message has to be that of the insert that failed, not one about the transaction that
    // could no longer be ended.
    EXPECT_THAT([&] { connection.transaction(fill); },
                ThrowsMessage<OdbcError>(HasSubstr("database or disk is full")));

    connection.execute("PRAGMA max_page_count = 1000000");
    connection.execute("INSERT INTO PATIENT (PPATIENTID) VALUES ('kept')");
    EXPECT_EQ(source.sql("SELECT PPATIENTID FROM PATIENT"), "kept\n");
}

TEST(DataSource, SQLiteLooksUpTheStartOfAPatternInAnIndex) {
    const DataSource source(Engine::SQLite);
    std::string plan;
    // The pattern has the fixed start "SM" before its first wildcard, which is enough to narrow
    // the search in an index. The last column of a plan's row describes the step; a clause that
    // hid the start would give a SCAN there.
    connect().select("EXPLAIN QUERY PLAN SELECT * FROM PATIENT WHERE " +
                         matchClause("PSURNAME", "SM?TH*", CharacterCoding::SingleByte),
                     [&](OdbcConnection::Row row) { plan += row.back(); });
    EXPECT_THAT(plan, StartsWith("SEARCH PATIENT USING INDEX PATIENT_BY_SURNAME"));
}

// The driver goes on without an extension that it cannot load, as without one that it is not told of. (That
// it could not load one is not tried here: the driver then loses SQLite's message.)
TEST(DataSource, RefusesAnSQLiteSourceThatDoesNotLoadItsExtension) {
    const DataSource source(Engine::SQLite);
    const std::filesystem::path settings = std::getenv("ODBCINI");
    std::string text = readFile(settings);
    const std::size_t line = text.find("LoadExt");
    // Erases the setting up to its line break and leaves the other lines as they are. Were there
    // no such setting, erase() would throw and the test would fail.
    writeFile(settings, text.erase(line, text.find('\n', line) - line));
    EXPECT_THAT([] { QueryDatabase::connect(DatabaseLogin::fromEnvironment()); },
                ThrowsMessage<OdbcError>(AllOf(
                    HasSubstr("the LoadExt of QUARNEXDB in " + settings.string() + " has to name /"),
                    HasSubstr("kelvane-sqlite.so, where it names none"), HasSubstr("restart the server"))));
}

// The driver manager says of each that it finds no data source of that name.
TEST(DataSource, SaysWhereTheSettingsNameNoDriverThatIsInstalled) {
    const TemporaryFolder folder;
    // The indexer also fails where it finds no store, so the folder is there to leave the settings
    // as the only cause.
    std::filesystem::create_directory(folder / "object-pool");
    const std::string odbcIni = folder / "odbc.ini";
    // The first driver's name ends in a small L in place of the capital I, a slip that the message
    // makes visible by quoting the name.
    const std::pair<std::string, std::string> cases[] = {
        {"Driver = PostgreSQL ANSl",
         "the driver \"PostgreSQL ANSl\" that " + odbcIni + " names for QUARNEXDB is not installed"},
        {"Driver = /nowhere/psqlodbca.so", "the driver \"/nowhere/psqlodbca.so\" that " + odbcIni},
        {"Database = quarnexdb", odbcIni + " names no Driver for QUARNEXDB"},
    };
    for (const auto& [line, message] : cases) {
        writeFile(odbcIni, "[QUARNEXDB]\n" + line + "\n");
        // ODBCINI is relative here, while the messages expected name the file by its full path.
        // The hint at the password must be absent, since the login is not at fault.
        const CommandResult run = runCommand(
            "cd " + folder / "" + " && ODBCINI=odbc.ini '" KELVANE_BUILD_DIR "/kelvane-index' 2>&1");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, AllOf(HasSubstr("cannot connect to QUARNEXDB: " + message),
                                      Not(HasSubstr("KELVANE_DB_PASSWORD"))))
            << line;
    }

    writeFile(odbcIni, "[OTHER]\nDriver = SQLite3\n");
    // ODBCSYSINI points to a folder that does not exist, so that a system file of the machine
    // running the test plays no part.
    EXPECT_THAT(runCommand("cd " + folder / "" + " && ODBCINI=odbc.ini ODBCSYSINI=" + folder / "system" +
                           " '" KELVANE_BUILD_DIR "/kelvane-index' 2>&1")
                    .output,
                HasSubstr("neither " + odbcIni + " (ODBCINI) nor " + folder / "system/odbc.ini" +
                          " defines the data source QUARNEXDB"));
}

TEST(DataSource, RefusesAWrongLoginNamingItsSettingsWithoutShowingThePassword) {
    const DataSource source(Engine::PostgreSQL);
    const DatabaseLogin right = DatabaseLogin::fromEnvironment();
    // The second user name carries a semicolon and a further UID with the right password. It has
    // to arrive as one odd name, not as two settings of the connection string.
    const std::pair<DatabaseLogin, std::string> cases[] = {
        {{right.user, "secret"}, "password authentication failed"},
        {{"nobody;UID=" + right.user, right.password}, "password authentication failed"},
        {{right.user, ""}, "no password supplied"},
    };
    for (const auto& [login, cause] : cases) {
        // A plain reference for the lambda to capture, as not all compilers let it capture a
        // structured binding.
        const auto& wrong = login;
        EXPECT_THAT([&] { QueryDatabase::connect(wrong); },
                    ThrowsMessage<OdbcError>(AllOf(HasSubstr(cause), HasSubstr("KELVANE_DB_USER"),
                                                   HasSubstr("KELVANE_DB_PASSWORD"), Not(HasSubstr("secret")),
                                                   Not(HasSubstr(right.password)))))
            << wrong.user;
    }
}

TEST(DataSource, SetupLeavesAnExistingSourceAlone) {
    const DataSource source(Engine::SQLite);
    const std::filesystem::path settings = std::getenv("ODBCINI");
    source.sql("INSERT INTO PATIENT (PPATIENTID) VALUES ('kept')");
    // The text defines no data source; it is there to show whether the setup writes the file
    // again.
    writeFile(settings, "edited");

    outputOf("'" KELVANE_SOURCE_DIR "/database/setup' " + settings.parent_path().string());
    EXPECT_EQ(source.sql("SELECT PPATIENTID FROM PATIENT"), "kept\n");
    EXPECT_EQ(readFile(settings), "edited");
}

} // namespace
