#pragma once

#include "dicom/net/query/DataSource.h"
#include "dicom/net/query/QueryKeys.h"
#include "dicom/net/query/Recordsets.h"
#include "platform/OdbcConnection.h"

#include <filesystem>

namespace dicom {

/// One request's use of the data source: give it the keys, run a query, and read the list of that level.
///
/// A query opens a connection of its own and has closed it when it returns, so a slow peer holds nothing in
/// the database. If the database fails, the query throws platform::OdbcError.
class QueryDatabase {
public:
    static platform::OdbcConnection connect(const DatabaseLogin& login);

    /// Both set the level and the filter, and throw DException for a level that is not one of the four.
    void setFindKeys(const AbstractPatientRootQRMod& identifier);
    void setGetKeys(const AbstractPatientRootQRMod& identifier);

    /// Takes the level from the keys, and returns their condition on that level's table, without the word
    /// WHERE. Keys of higher levels reach it through sub-selects; those of lower levels are passed over.
    std::string buildWhereClause(const QueryKeys& keys);

    void setFilter(std::string filter) { filter_ = std::move(filter); }

    /// The query of the level.
    void runQuery();

    void queryPatients();
    void queryStudies();
    void querySeries();
    void queryImages();
    void queryImagesWithPatients();

    /// In the order in which the data source returned them.
    std::vector<PatientRow> patients;
    std::vector<StudyRow> studies;
    std::vector<SeriesRow> series;
    std::vector<ImageRow> images;

private:
    /// Reads the recordset's columns, and the SQL terms in `further` beside them.
    template <class Recordset, class Row>
    void query(std::vector<Row>& rows, const std::vector<BoundColumn<Row>>& further = {}) const;

    std::string filter_;
    QueryLevel level_ = QueryLevel::Patient;
};

/// The command that brings the data source up to date, which a source made by an earlier version is answered
/// with: the indexer beside `program`, with the odbc.ini that this process reads, started in this process's
/// folder, where it finds the store. It is words of the shell that work from any folder.
std::string indexerCommand(const std::filesystem::path& program);

/// Says on standard error, with the indexer's command, where the data source holds rows that the rules of
/// another revision made, which queries answer as those made them until the indexer enters them again. A
/// source that cannot be read is logged only: each query says so.
void reportRowsOfOtherRules();

} // namespace dicom
