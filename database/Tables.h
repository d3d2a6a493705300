#pragma once

// The indexer's statements. None of them gives a row another parent: an image moves by being withdrawn and
// entered again, and a series or study by losing its last image.

#include "database/ImageEntry.h"
#include "platform/OdbcConnection.h"

#include <optional>
#include <set>

namespace database {

/// What a null among a row's values does to the value that the table already has.
enum class Blanks { Ignore, Erase };

class Tables {
public:
    /// The stamp is that of the file from which the row was made; empty if that is not known.
    using OnImage = std::function<void(const std::string& name, const std::string& stamp)>;

    explicit Tables(platform::OdbcConnection& connection) : connection_(connection) {}

    void forEachImage(const OnImage& onImage);
    /// Those under the patient, study or series that `row` is of.
    void forEachImageUnder(const TableRow& row, const OnImage& onImage);

    /// The names of the row's values and texts that the table holds, not null, for the row with its key.
    std::set<std::string> heldColumns(const TableRow& row);

    /// Where the rows put the image filed as `name`; none for an image that has no row.
    std::optional<Place> indexedPlaceOf(const std::string& name);

    /// Adds the row, or gives its values to the one that has its key.
    void write(const TableRow& row, Blanks blanks);

    /// Removes an image's row, and those above it that are left without children.
    void withdraw(const std::string& name, const Place& place);

private:
    void selectImages(const std::string& source, const OnImage& onImage);

    platform::OdbcConnection& connection_;
};

} // namespace database
