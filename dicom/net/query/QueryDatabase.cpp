#include "dicom/net/query/QueryDatabase.h"

#include "dicom/core/Log.h"
#include "dicom/net/query/Clauses.h"
#include "platform/OdbcSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace dicom {
namespace {

std::string allOf(std::vector<std::string> conditions) {
    std::erase(conditions, "");
    return join(conditions, " AND ");
}

std::string where(const std::string& condition) {
    return condition.empty() ? "" : " WHERE " + condition;
}

/// Selects the rows whose `column` names a row of the parent table that meets the condition.
std::string subSelect(const std::string& column,
                      const std::string& parentKey,
                      const std::string& parentTable,
                      const std::string& condition) {
    if (condition.empty())
        return {};
    return column + " IN(SELECT " + parentKey + " FROM " + parentTable + where(condition) + ")";
}

constexpr std::string_view indexerName = "kelvane-index";

/// The build puts the indexer beside the server's program, wherever that is started. Where the system does
/// not say where that is, the command names the indexer alone, and the message that gives it is kept.
std::filesystem::path runningProgram() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown);
}

/// The text as one word of the shell: quoted, unless it holds only characters that the shell takes as they
/// are.
std::string shellWord(const std::string& text) {
    if (!text.empty() && std::ranges::all_of(text, [](unsigned char c) {
            return std::isalnum(c) || std::strchr("/._+,:@%-", c);
        }))
        return text;
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::string indexerCommand(const std::filesystem::path& program) {
    std::string command = "cd " + shellWord(std::filesystem::current_path().string()) + " && ";
    if (const char* odbcIni = std::getenv("ODBCINI"); odbcIni && *odbcIni)
        command += "ODBCINI=" + shellWord(std::filesystem::absolute(odbcIni).string()) + " ";
    return command + shellWord((program.parent_path() / indexerName).string());
}

namespace {

/// Says what to do if the source was made by an earlier version, whose table lacks a column of this one.
void requireLaterColumns(platform::OdbcConnection& database,
                         std::string_view table,
                         const std::string& name) {
    for (const LaterColumn& column : laterColumns)
        if (column.table == table && !database.hasColumn(name, column.name))
            throw platform::OdbcError("the data source has no column " + std::string(table) + "." +
                                      std::string(column.name) + ": run " + indexerCommand(runningProgram()) +
                                      " to add it");
}

/// SQLite takes a quoted name that names no column for a text, so that a query of a column that the table
/// lacks would answer with its name. Only our extension turns that off, and the driver goes on without one
/// that it cannot load. The driver manager reads odbc.ini once for each process, so a server that started
/// with the wrong file goes on failing until it starts again.
void requireOwnExtension(platform::OdbcConnection& database) {
    if (database.engine() != "SQLite")
        return;
    try {
        database.execute("SELECT \"no column\"");
    } catch (const platform::OdbcError&) {
        return;
    }
    const std::filesystem::path program = runningProgram();
    const std::string extension = program.empty() ? "this version's " + std::string(sqliteExtension)
                                                  : (program.parent_path() / sqliteExtension).string();
    const auto lock = platform::lockOdbcSettings();
    const platform::OdbcSettings settings(dataSourceName);
    const std::string loaded = settings.value("LoadExt");
    throw platform::OdbcError("the SQLite data source takes a quoted name for a text: the LoadExt of " +
                              std::string(dataSourceName) + " in " + settings.file().string() +
                              " has to name " + extension + ", where it names " +
                              (loaded.empty() ? "none" : loaded) + "; restart the server once it does");
}

/// Opens the source, or says which settings gave the login that it refused. The password stays unsaid.
platform::OdbcConnection open(const DatabaseLogin& login) {
    try {
        return platform::OdbcConnection(dataSourceName, login.user, login.password);
    } catch (const platform::OdbcSettingsError& failure) {
        throw platform::OdbcSettingsError("cannot connect to " + std::string(dataSourceName) + ": " +
                                          failure.what());
    } catch (const platform::OdbcError& failure) {
        throw platform::OdbcError("cannot connect to " + std::string(dataSourceName) + " as \"" + login.user +
                                  "\" (KELVANE_DB_USER) with " +
                                  (login.password.empty() ? "no password" : "the password") +
                                  " (KELVANE_DB_PASSWORD): " + failure.what());
    }
}

} // namespace

platform::OdbcConnection QueryDatabase::connect(const DatabaseLogin& login) {
    platform::OdbcConnection database = open(login);
    requireOwnExtension(database);
    return database;
}

void reportRowsOfOtherRules() {
    try {
        const DatabaseLogin login = DatabaseLogin::fromEnvironment();
        platform::OdbcConnection database = QueryDatabase::connect(login);
        std::string images = "0";
        database.select("SELECT COUNT(*) FROM " + login.tableName(database, "IMAGE") +
                            " WHERE ISTAFILENAME <> '' AND ISTAFILENAME NOT LIKE " +
                            platform::sqlLiteral("%" + currentStampEnd()),
                        [&](platform::OdbcConnection::Row row) { images = row.front(); });
        if (images != "0")
            log("DApplication: the data source holds " + images +
                " images that another version entered by other rules, and queries answer them as it entered "
                "them until the indexer enters them again: run " +
                indexerCommand(runningProgram()));
    } catch (const platform::OdbcError& failure) {
        // Each query that fails says why.
        log(std::string("The data source cannot be read at the start: ") + failure.what());
    }
}

void QueryDatabase::setFindKeys(const AbstractPatientRootQRMod& identifier) {
    setFilter(buildWhereClause(extractFindKeys(identifier)));
}

void QueryDatabase::setGetKeys(const AbstractPatientRootQRMod& identifier) {
    setFilter(buildWhereClause(extractGetKeys(identifier)));
}

std::string QueryDatabase::buildWhereClause(const QueryKeys& keys) {
    const std::string ofPatient = allOf({
        matchClause("PSURNAME", keys.surname, keys.coding),
        matchClause("PNAME", keys.givenName, keys.coding),
        listOrEqualClause("PPATIENTID", keys.patientID, keys.coding),
    });
    const std::string ofStudy = allOf({
        dateRangeClause("TDATE", keys.studyDate),
        timeRangeClause("TTIME", keys.studyTime),
        matchClause("TACCESSIONNUMBER", keys.accessionNumber, keys.coding),
        matchClause("TSTUDYID", keys.studyID, keys.coding),
        inListClause("TSTUDYINSTANCEUID", keys.studyInstanceUIDs),
        subSelect("TPATIENTID", "PPATIENTID", "PATIENT", ofPatient),
    });
    const std::string ofSeries = allOf({
        matchClause("EMODALITY", keys.modality, keys.coding),
        matchClause("ENUMBER", keys.seriesNumber, keys.coding),
        inListClause("ESERIESINSTANCEUID", keys.seriesInstanceUIDs),
        subSelect("ESTUDYINSTANCEUID", "TSTUDYINSTANCEUID", "STUDY", ofStudy),
    });
    const std::string ofImage = allOf({
        matchClause("INUMBER", keys.imageNumber, keys.coding),
        inListClause("ISOPINSTANCEUID", keys.sopInstanceUIDs),
        subSelect("ISERIESINSTANCEUID", "ESERIESINSTANCEUID", "SERIES", ofSeries),
    });

    level_ = keys.level;
    return std::array{ofPatient, ofStudy, ofSeries, ofImage}[static_cast<std::size_t>(level_)];
}

void QueryDatabase::runQuery() {
    switch (level_) {
    case QueryLevel::Patient:
        return queryPatients();
    case QueryLevel::Study:
        return queryStudies();
    case QueryLevel::Series:
        return querySeries();
    case QueryLevel::Image:
        return queryImages();
    }
}

template <class Recordset, class Row>
void QueryDatabase::query(std::vector<Row>& rows, const std::vector<BoundColumn<Row>>& further) const {
    const DatabaseLogin login = DatabaseLogin::fromEnvironment();
    platform::OdbcConnection database = connect(login);

    std::vector<std::string> terms;
    std::vector<std::string Row::*> fields;
    for (const auto& [name, field] : Recordset::columns) {
        terms.push_back(database.quoted(name));
        fields.push_back(field);
    }
    for (const auto& [term, field] : further) {
        terms.emplace_back(term);
        fields.push_back(field);
    }
    const std::string tableName = login.tableName(database, Recordset::table);
    try {
        database.select("SELECT " + join(terms, ",") + " FROM " + tableName + where(filter_),
                        [&](platform::OdbcConnection::Row texts) {
                            Row& row = rows.emplace_back();
                            for (std::size_t index = 0; index < texts.size(); ++index)
                                row.*fields[index] = texts[index];
                        });
    } catch (const platform::OdbcError&) {
        log(Recordset::openFailure);
        requireLaterColumns(database, Recordset::table, tableName);
        throw;
    }
    if (rows.empty())
        log("EMPTY SET!");
}

void QueryDatabase::queryPatients() {
    query<CPatientSet>(patients);
}

void QueryDatabase::queryStudies() {
    query<CStudySet>(studies);
}

void QueryDatabase::querySeries() {
    query<CSeriesSet>(series);
}

void QueryDatabase::queryImages() {
    query<CImageSet>(images);
}

void QueryDatabase::queryImagesWithPatients() {
    query<CImageSet>(images,
                     {{"(SELECT TPATIENTID FROM STUDY JOIN SERIES ON ESTUDYINSTANCEUID=TSTUDYINSTANCEUID"
                       " WHERE ESERIESINSTANCEUID=ISERIESINSTANCEUID)",
                       &ImageRow::patientID}});
}

} // namespace dicom
