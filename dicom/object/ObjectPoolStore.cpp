// The pool's files: finding them at start-up, loading instances from them, and moving instances out.

#include "dicom/core/Log.h"
#include "dicom/core/Text.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"

#include <filesystem>

namespace dicom {
namespace {

namespace fs = std::filesystem;

DFileContext fileOf(const UI& uid, bool isMovedOut) {
    return isMovedOut ? DFileContext(library().movedOutPath(uid), platform::Links::Refuse)
                      : library().storedFile(uid);
}

} // namespace

void ObjectPool::scanStore() {
    // Whatever follows the last slash is the start of every file's name.
    const fs::path start = fs::path(".") / library().storageDir;
    const std::string prefix = start.filename();

    fs::create_directories(start.parent_path());
    for (const auto& file : fs::directory_iterator(start.parent_path())) {
        const std::string name = file.path().filename();
        if (name.starts_with('.') || !name.starts_with(prefix))
            continue;
        try {
            registerStoredFile(Library::uidOfStoredFile(name.substr(prefix.size())));
        } catch (const std::exception& failure) {
            log("DApplication: ignoring " + printableBytes(name) +
                " in the storage folder: " + describe(failure));
        }
    }
}

void ObjectPool::registerStoredFile(const UI& name) {
    FileMetaUIDs meta;
    library().storedFile(name).readMetaOnly(meta);

    Entry displaced;
    const std::scoped_lock lock(mutex_);
    Entry& entry = entries_[name];
    std::swap(entry, displaced);
    entry.file = {clock_++};
    entry.isStored = true;
    keptUIDs_.erase(name);
    deleteMovedOutFile(name, displaced);
}

std::shared_ptr<SOP> ObjectPool::get(const UI& uid) {
    for (;;) {
        std::unique_lock lock(mutex_);
        const auto entry = entries_.find(uid);
        if (entry == entries_.end())
            return nullptr;
        touch(entry->second);
        const auto file = entry->second.file;
        if (auto object = entry->second.object(); object || !file)
            return object;
        lock.unlock();

        // Its commit makes room for it.
        auto loaded = fileOf(uid, file->movedOut).read();
        if (bindLoaded(loaded, uid, *file))
            return loaded;
    }
}

bool ObjectPool::bindLoaded(const std::shared_ptr<SOP>& loaded, const UI& key, const StoredFile& file) {
    const std::scoped_lock lock(mutex_);
    Entry& entry = entries_.at(key);
    const bool isInMemory = !entry.copies.empty() && !entry.copies.back().object.expired();
    if (isInMemory || entry.file->version != file.version)
        return false;

    // The file may call its instance by another UID than its own name.
    Resident& resident = residents_.at(loaded.get());
    forgetCopy(resident);
    resident.key = key;
    entry.copies = {{loaded.get(), loaded}};
    return true;
}

void ObjectPool::makeRoom(std::uint64_t usedBefore, MovedOut& movedOut) {
    if (writesFail())
        return;
    while (!fits()) {
        const auto victim = pickVictim(usedBefore);
        if (victim == entries_.end())
            return;
        if (!tryToMoveOut(victim, movedOut))
            touch(victim->second);
    }
}

bool ObjectPool::moveOutItself(Entries::iterator found,
                               const std::shared_ptr<SOP>& object,
                               MovedOut& movedOut) {
    Entry& entry = found->second;
    auto kept = std::exchange(entry.kept, object);
    if (!writesFail() && canBeMovedOut(entry) && tryToMoveOut(found, movedOut))
        return true;
    entry.kept = std::move(kept);
    return false;
}

ObjectPool::Entries::iterator ObjectPool::pickVictim(std::uint64_t usedBefore) {
    auto victim = entries_.end();
    for (const UI& uid : keptUIDs_) {
        const auto candidate = entries_.find(uid);
        const Entry& entry = candidate->second;
        const bool canLeave =
            canBeMovedOut(entry) && entry.lastUse < usedBefore && entry.kept.use_count() == 1;
        if (canLeave && (victim == entries_.end() || entry.lastUse < victim->second.lastUse))
            victim = candidate;
    }
    return victim;
}

bool ObjectPool::canBeMovedOut(const Entry& entry) {
    return entry.swappable && !entry.kept->getTransferSyntaxes().empty();
}

bool ObjectPool::tryToMoveOut(Entries::iterator kept, MovedOut& movedOut) {
    try {
        movedOut.push_back(swapOut(kept->first, kept->second));
        return true;
    } catch (const std::exception& failure) {
        logException(failure);
        lastFailedWrite_ = {fileChanges_, std::chrono::steady_clock::now()};
        return false;
    }
}

bool ObjectPool::writesFail() const {
    return lastFailedWrite_ && lastFailedWrite_->fileChanges == fileChanges_ &&
           std::chrono::steady_clock::now() - lastFailedWrite_->time < retryWritesAfter;
}

// The file is written under the lock, so that nobody takes the instance up meanwhile. What is kept is
// small: received images are stored at once and never kept. The file is the pool's own, so that a stored
// image of the same UID, arriving meanwhile, can never be overwritten or deleted with it.
// It no longer counts, and leaves memory with its last user: once the lock is released, unless it is the one
// that keep() was given.
std::shared_ptr<SOP> ObjectPool::swapOut(const UI& key, Entry& entry) {
    writeToFile(key, entry);
    entry.copies.clear();
    keptUIDs_.erase(key);
    setSize(residents_.at(entry.kept.get()), 0);
    return std::move(entry.kept);
}

void ObjectPool::writeToFile(const UI& key, Entry& entry) {
    fileOf(key, true).write(*entry.kept);
    entry.file = {clock_++, true};
    ++fileChanges_;
}

void ObjectPool::discard(const UI& uid) {
    std::shared_ptr<SOP> discarded;
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(uid);
    if (found == entries_.end() || !found->second.isPoolsOwn())
        return;
    Entry& entry = found->second;
    discarded = std::move(entry.kept);
    keptUIDs_.erase(uid);
    deleteMovedOutFile(uid, entry);
    if (!entry.isStored) {
        entries_.erase(found);
        return;
    }
    entry.copies.clear();
    entry.file = {clock_++};
}

void ObjectPool::deleteMovedOutFile(const UI& key, const Entry& entry) {
    if (!entry.file || !entry.file->movedOut)
        return;
    const std::string path = library().movedOutPath(key);
    if (std::error_code failure; !fs::remove(path, failure) && failure)
        log("DApplication: cannot delete " + path + ": " + failure.message());
    else
        ++fileChanges_;
}

} // namespace dicom
