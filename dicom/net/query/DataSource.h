#pragma once

// What the server's queries and the indexer have to agree on: where the data source is, whose an image is,
// how a name is held, and how a date and a time are spelt.

#include "dicom/coding/DataSet.h"
#include "dicom/core/ParsedValues.h"
#include "dicom/core/Text.h"

#include <optional>

namespace platform {
class OdbcConnection;
}

namespace dicom {

inline constexpr std::string_view dataSourceName = "QUARNEXDB";

/// The SQLite extension that the build makes beside the programs, which an SQLite source has to load.
inline constexpr std::string_view sqliteExtension = "kelvane-sqlite.so";

/// A column that a data source made by an earlier version lacks. kelvane-index adds it at its start, and,
/// since the column came with a new revision of the indexer's rules, enters every stored image again.
struct LaterColumn {
    std::string_view table;
    std::string_view name;
    std::string_view type;
};

inline constexpr LaterColumn laterColumns[] = {
    {"PATIENT", "PNAMEGROUPS", "VARCHAR(255)"},
    {"PATIENT", "PCHARACTERSET", "VARCHAR(255)"},
    {"STUDY", "TCHARACTERSET", "VARCHAR(255)"},
};

/// The revision of the rules by which the indexer makes the rows of a file. Every row's stamp ends with it,
/// so that once they change, a row that an earlier version made is no longer current, and the next run enters
/// its image again. Raise it with every change to what a file's rows hold, such as a new column.
inline constexpr int entryRevision = 6;

/// How the stamp of a row ends that the rules of entryRevision made.
inline std::string currentStampEnd() {
    return " r" + std::to_string(entryRevision);
}

struct DatabaseLogin {
    /// KELVANE_DB_USER, by default "main", and KELVANE_DB_PASSWORD.
    static DatabaseLogin fromEnvironment();

    /// The owner of the tables: the user name in capitals.
    std::string owner() const;

    /// A table as the server's queries name it: the owner's name and its own, each quoted.
    std::string tableName(const platform::OdbcConnection& connection, std::string_view table) const;

    std::string user;
    std::string password;
};

/// The keys of the rows above an image.
struct Place {
    bool operator==(const Place&) const = default;

    std::string patient;
    std::string study;
    std::string series;
};

/// The attribute's value, or null where it is absent or blank. The store may hold objects of any class, so
/// that also holds where the object's class has no such attribute.
template <class Holder>
const Holder* valueOf(const DataSet& image, const Attribute<Holder>& attribute) {
    const Holder* value = image.find(attribute);
    return value && !isBlank(value->text) ? value : nullptr;
}

/// What separates the IDs of a Patient ID key that lists several, where it stands for itself in the key's
/// character set. No stored ID holds it so in its own, so no key splits one.
inline constexpr char patientIDSeparator = ',';

/// Where the image that is filed as `name` stands. Throws DException if it does not say to which study and
/// series it belongs, if it is another instance, or if its Patient ID holds the separator: no query could
/// find it, a retrieval would hand it out as that other one, or a key for it would ask for others. Storing
/// refuses what this refuses, so that every image stored can be found.
Place placeOf(const DataSet& image, std::string_view name);

/// A patient's name as its row holds it, and as C-FIND returns it: family^given, then "=family^given" for
/// each later group, or "=" alone for an empty one.
struct NameColumns {
    /// None if the first family or given name is longer than its column: cut, it would be another name.
    /// The later groups are left out if they need more than their column, or the whole more than a PN.
    static std::optional<NameColumns> of(const PN& name);

    std::string returnedName() const { return surname + "^" + givenName + laterGroups; }

    std::string surname;
    std::string givenName;
    std::string laterGroups;
};

/// The Specific Character Set of the image that a row's texts came from, as its column holds it: the terms
/// with a backslash between them, and empty where the image named none.
struct CharacterSetColumn {
    /// Throws DException if the terms need more than the column.
    static std::string of(const DataSet& image);

    /// The terms, which a match carries, and in whose coding its texts are read.
    static std::vector<CS> terms(std::string_view column);
};

/// The SQL term for a date, given as DA::toString() shows it.
std::string sqlDate(std::string_view dateText);

/// "09:30:00". With two digits to a field, the texts sort as the times do.
std::string timeColumnText(const TM& time);

/// From "2020-03-05", with or without a time of day, to "20200305".
std::string dateFromColumn(std::string_view column);

/// From "09:30:00" to "093000".
std::string timeFromColumn(std::string_view column);

} // namespace dicom
