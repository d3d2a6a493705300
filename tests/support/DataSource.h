#pragma once

#include "tests/support/Files.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

enum class Engine { SQLite, PostgreSQL };

std::ostream& operator<<(std::ostream& stream, Engine engine);

/// An empty data source QUARNEXDB of its own, made as database/ describes. From its construction on, the
/// environment leads this process and its children to it. The driver manager remembers its first settings,
/// so a process can itself connect to one source only: see SeparateProcessesMain.cpp.
///
/// A PostgreSQL server listens on a socket in the source's folder only, asks for a password full of awkward
/// characters, and ends with this object or this process, however that ends.
class DataSource {
public:
    explicit DataSource(Engine engine);

    /// Runs SQL through the engine's own shell. Returns a line for each row, with "|" between the columns.
    std::string sql(const std::string& statements) const;

    /// Makes it a source that a version before these columns made, as that version's indexer would have
    /// left it, from a list such as dicom::laterColumns.
    template <class Columns>
    void dropAll(const Columns& columns) const {
        std::vector<std::pair<std::string_view, std::string_view>> names;
        for (const auto& column : columns)
            names.emplace_back(column.table, column.name);
        dropColumns(names);
    }

    /// Gives every row the stamp that the indexer before `revision` gave it, of the same file.
    void stampAsBefore(int revision) const;

    void takeDown();
    void bringUp();

private:
    /// Drops each column, as table and name, and makes the views of a shared source again. The rows keep
    /// their stamps.
    void dropColumns(const std::vector<std::pair<std::string_view, std::string_view>>& columns) const;

    void createPostgreSQL();
    void startPostgreSQL();
    std::string psql(const std::string& database) const;

    Engine engine_;
    TemporaryFolder folder_;
    /// The server runs for as long as this pipe is open.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lifeline_;
};

/// The indexer, as a shell command, after `runner`, such as a program that measures it.
std::string indexerIn(const std::filesystem::path& workingDirectory, const std::string& runner = "");

} // namespace test
