#include "database/Indexer.h"

#include "database/ImageEntry.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"

#include <filesystem>
#include <iostream>
#include <set>

namespace database {
namespace {

using platform::OdbcConnection;

// A name that begins with a dot is an image that is still being received.
std::set<std::string> storedNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dicom::library().storageDir))
        if (std::string name = file.path().filename(); !name.starts_with('.'))
            names.insert(std::move(name));
    return names;
}

bool contains(OdbcConnection& connection, const TableRow& row) {
    bool found = false;
    connection.select(row.lookUp(), [&found](OdbcConnection::Row) { found = true; });
    return found;
}

// The first known ancestor ends the chain: above it, a row would be left without children.
void enter(OdbcConnection& connection, const std::string& name) {
    const auto image = dicom::DFileContext(dicom::library().storagePath(name)).read();
    std::vector<TableRow> rows = rowsOf(image->content(), name);
    rows.erase(std::ranges::find_if(rows, [&](const TableRow& row) { return contains(connection, row); }),
               rows.end());

    connection.transaction([&] {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            connection.execute(row->insertion());
    });
}

void report(const std::string& name, const std::exception& failure) {
    std::cerr << "kelvane-index: cannot enter " << dicom::library().storageDir << name << ": "
              << failure.what() << '\n';
}

} // namespace

IndexingResult indexStore(OdbcConnection& connection) {
    IndexingResult result;
    std::set<std::string> names = storedNames();
    connection.select("SELECT ISOPINSTANCEUID FROM IMAGE",
                      [&](OdbcConnection::Row row) { result.alreadyKnown += names.erase(row.front()); });

    for (const std::string& name : names) {
        try {
            enter(connection, name);
            ++result.added;
        } catch (const dicom::DException& failure) {
            report(name, failure);
            ++result.unreadable;
        } catch (const platform::OdbcError& failure) {
            report(name, failure);
            ++result.refused;
        }
    }
    return result;
}

} // namespace database
