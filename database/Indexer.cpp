#include "database/Indexer.h"

#include "database/StoredFiles.h"
#include "database/Tables.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"

#include <iostream>
#include <set>

namespace database {
namespace {

using dicom::DException;

class PlaceTaken : public DException {
public:
    PlaceTaken() : DException("its series or study stands under another study or patient") {}
};

/// A file that has no row, or one that was not made from the file as it is now.
struct Change {
    std::string name;
    bool isReplacement;
    /// The file is as it was, and its row was made by the rules of another revision.
    bool isReentry;
};

void report(const std::string& name, const std::exception& failure) {
    const auto* unreadable = dynamic_cast<const dicom::DFileException*>(&failure);
    std::cerr << "kelvane-index: cannot enter " << dicom::library().storageDir << name << ": "
              << (unreadable ? unreadable->cause : dicom::describe(failure)) << '\n';
}

class Run {
public:
    explicit Run(platform::OdbcConnection& connection) : connection_(connection), tables_(connection) {}

    // The rows that are in an image's way may be those of files that are yet to be read. After one pass
    // every such row has gone, so a second try is the last that can help.
    IndexingResult complete() {
        std::vector<Change> blocked;
        for (const Change& change : changes())
            attempt(change, &blocked);
        for (const Change& change : blocked)
            attempt(change, nullptr);
        return result_;
    }

private:
    /// The oldest comes first, so that the latest has the last word.
    std::vector<Change> changes() {
        std::map<std::string, std::string> stamps;
        tables_.forEachImage([&](const std::string& name, const std::string& stamp) {
            if (files_.contains(name))
                stamps[name] = stamp;
        });

        std::vector<Change> changes;
        for (const auto& [name, file] : files_) {
            const std::string& stamp = stamps[name];
            if (isCurrent(name, stamp))
                ++result_.alreadyKnown;
            else
                changes.push_back(
                    {name, !stamp.empty() && !file.stamp.empty(), file.isEnteredByOtherRules(stamp)});
        }
        std::ranges::stable_sort(changes, {}, [this](const Change& change) { return modified(change.name); });
        return changes;
    }

    /// An image whose place is taken joins `blocked`; without that list it is left out.
    void attempt(const Change& change, std::vector<Change>* blocked) {
        try {
            enter(change);
            ++(change.isReentry ? result_.enteredAgain : result_.added);
        } catch (const DException& failure) {
            if (blocked && dynamic_cast<const PlaceTaken*>(&failure))
                return blocked->push_back(change);
            report(change.name, failure);
            ++result_.leftOut;
        } catch (const platform::OdbcError& failure) {
            report(change.name, failure);
            ++result_.refused;
        }
    }

    void enter(const Change& change) {
        const std::optional<Place> before = tables_.indexedPlaceOf(change.name);
        ImageEntry entry;
        try {
            entry = read(change.name);
        } catch (const DException&) {
            if (before && change.isReplacement)
                withdraw(change.name, *before);
            throw;
        }
        if (before && before != entry.place)
            withdraw(change.name, *before);
        write(change.name, entry, change.isReplacement && before == entry.place);
    }

    // Many an image lacks a value that the rest of its study has. So only a correction erases one, and not
    // one that another file has just given.
    void write(const std::string& name, const ImageEntry& entry, bool isCorrection) {
        const auto keyOf = [](const TableRow& row) { return row.table + row.keys.front().term; };
        connection_.transaction([&] {
            for (const TableRow& row : entry.rows)
                tables_.write(row, isCorrection && !written_.contains(keyOf(row)) ? Blanks::Erase
                                                                                  : Blanks::Ignore);
            // Asked only now that the rows are locked, so that no other indexer can come between.
            if (tables_.indexedPlaceOf(name) != entry.place)
                throw PlaceTaken();
        });
        for (const TableRow& row : entry.rows)
            written_.insert(keyOf(row));
    }

    void withdraw(const std::string& name, const Place& place) {
        if (!restated_.contains(place.patient))
            restate(place.patient);
        tables_.withdraw(name, place);
    }

    /// The patient's name may have come from an image that is leaving. The latest that stays gives it anew.
    void restate(const std::string& patient) {
        std::string latest;
        tables_.forEachImageOf(patient, [&](const std::string& name, const std::string& stamp) {
            if (isCurrent(name, stamp) && (latest.empty() || modified(name) > modified(latest)))
                latest = name;
        });
        try {
            if (!latest.empty())
                if (const ImageEntry entry = read(latest); entry.place.patient == patient)
                    tables_.write(entry.rows.front(), Blanks::Erase);
        } catch (const DException&) {
            // The cause is logged, and is no reason to keep the image that is leaving.
        }
        restated_.insert(patient);
    }

    ImageEntry read(const std::string& name) const {
        const auto image = dicom::library().storedFile(name).readAttributes();
        return entryOf(image->content(), name, files_.at(name).stamp);
    }

    /// Whether a row was made from a file of this store that has not changed since.
    bool isCurrent(const std::string& name, const std::string& stamp) const {
        const auto file = files_.find(name);
        return file != files_.end() && !stamp.empty() && stamp == file->second.stamp;
    }

    std::chrono::nanoseconds modified(const std::string& name) const { return files_.at(name).modified; }

    platform::OdbcConnection& connection_;
    Tables tables_;
    /// A file that is replaced during the run is entered with its earlier stamp, and so again by the next.
    const std::map<std::string, StoredFile> files_ = storedFiles();
    std::set<std::string> written_;
    std::set<std::string> restated_;
    IndexingResult result_;
};

} // namespace

IndexingResult indexStore(platform::OdbcConnection& connection) {
    return Run(connection).complete();
}

} // namespace database
