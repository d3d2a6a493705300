#include "database/Indexer.h"

#include "database/StoredFiles.h"
#include "database/Tables.h"
#include "dicom/core/Text.h"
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
    std::cerr << "kelvane-index: cannot enter " << dicom::printableBytes(dicom::library().storageDir + name)
              << ": " << (unreadable ? unreadable->cause : dicom::describe(failure)) << '\n';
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

    // An image sent again is most often the same image: a modality's retry, a forward after an outage. So
    // where it replaces one, the rows above it are stated anew with it; a new image adds its values to
    // theirs, as the latest. Its own row is its alone.
    void write(const std::string& name, const ImageEntry& entry, bool isReplacement) {
        Writes writes;
        const std::vector<TableRow> blanks = blankRowsAbove(entry.place);
        for (std::size_t level = 0; level < blanks.size(); ++level)
            if (isReplacement && !restated_.contains(keyOf(blanks[level])))
                restate(writes, blanks[level], level, name, &entry.rows[level]);
            else
                writes.rows.emplace_back(entry.rows[level], Blanks::Ignore);
        writes.rows.emplace_back(entry.rows.back(), Blanks::Erase);
        commit(writes, [&] {
            // Asked only now that the rows are locked, so that no other indexer can come between.
            if (tables_.indexedPlaceOf(name) != entry.place)
                throw PlaceTaken();
        });
    }

    void withdraw(const std::string& name, const Place& place) {
        Writes writes;
        const std::vector<TableRow> blanks = blankRowsAbove(place);
        for (std::size_t level = 0; level < blanks.size(); ++level)
            if (!restated_.contains(keyOf(blanks[level])))
                restate(writes, blanks[level], level, name, nullptr);
        commit(writes, [] {});
        tables_.withdraw(name, place);
    }

    /// What one transaction writes, and the rows that it states anew.
    struct Writes {
        std::vector<std::pair<TableRow, Blanks>> rows;
        std::vector<std::string> restated;
    };

    void commit(const Writes& writes, const std::function<void()>& check) {
        connection_.transaction([&] {
            for (const auto& [row, blanks] : writes.rows)
                tables_.write(row, blanks);
            check();
        });
        restated_.insert(writes.restated.begin(), writes.restated.end());
    }

    // A value of a patient, a study or a series is that of the latest image that gives one. When an image
    // leaves a row, or is replaced in it, the row is stated anew, once in a run: from the images that it
    // keeps unchanged, and then the replacement, as if they were entered again in order. They are read from
    // the latest back only until each value that the row holds is given, and a value that none gives goes,
    // unless an image that cannot be read here may give it. Images that are entered later in the run add
    // theirs.
    void restate(Writes& writes,
                 const TableRow& blank,
                 std::size_t level,
                 const std::string& leaving,
                 const TableRow* replacement) {
        std::vector<std::string> kept;
        bool unread = false;
        tables_.forEachImageUnder(blank, [&](const std::string& name, const std::string& stamp) {
            if (name == leaving)
                return;
            if (!files_.contains(name))
                unread = true; // of another store, or gone
            else if (isCurrent(name, stamp))
                kept.push_back(name);
        });
        if (replacement)
            kept.push_back(leaving);
        std::ranges::sort(kept, std::ranges::greater{},
                          [this](const std::string& name) { return modified(name); });

        std::set<std::string> wanted = tables_.heldColumns(blank);
        std::vector<TableRow> givers;
        const auto give = [&](TableRow row) {
            for (const std::string& column : row.given())
                wanted.erase(column);
            givers.push_back(std::move(row));
        };
        for (const std::string& name : kept) {
            if (name == leaving) {
                give(*std::exchange(replacement, nullptr));
                continue;
            }
            if (wanted.empty())
                break;
            try {
                if (TableRow row = read(name).rows[level]; row.keys.front().term == blank.keys.front().term)
                    give(std::move(row));
            } catch (const DException&) {
                unread = true; // until it is entered again, it may still give what the row holds
            }
        }
        // Older than the images that give what the row holds, it still gives what they do not.
        if (replacement)
            give(*replacement);

        // Whether the images read are all that give a value that the row holds, so that the row may lose the
        // values that none of them gives.
        const bool whole = wanted.empty() || !unread;
        if (givers.empty() && whole)
            writes.rows.emplace_back(blank, Blanks::Erase);
        for (auto giver = givers.rbegin(); giver != givers.rend(); ++giver)
            writes.rows.emplace_back(*giver,
                                     giver == givers.rbegin() && whole ? Blanks::Erase : Blanks::Ignore);
        writes.restated.push_back(keyOf(blank));
    }

    static std::string keyOf(const TableRow& row) { return row.table + row.keys.front().term; }

    ImageEntry read(const std::string& name) const {
        const auto image =
            dicom::library().storedFile(dicom::Library::uidOfStoredFile(name)).readAttributes();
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
    /// The rows that this run has stated anew.
    std::set<std::string> restated_;
    IndexingResult result_;
};

} // namespace

IndexingResult indexStore(platform::OdbcConnection& connection) {
    return Run(connection).complete();
}

} // namespace database
