#pragma once

#include "dicom/object/SOP.h"
#include "dicom/object/UIDGenerator.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace dicom {

/// The pool cannot keep an instance, or a change to one, within its memory limit, and no room can be made.
class DNoRoomException : public DException {
public:
    using DException::DException;
};

/// Knows every SOP instance by its UID: those in memory, and those that are files in the storage folder.
///
/// An instance leaves memory with its last user, unless the pool has been told to keep() it. A kept
/// instance is the only copy of its content. Every instance counts for what it holds in memory, and
/// whatever adds to that count makes room, moving the least recently used kept instances out to files of
/// the pool's own until the count is within memoryLimit; get() reads them back. Where no room can be made,
/// keep() refuses what would pass the limit. A kept instance leaves the pool when it is discarded. Freeing an
/// instance never touches a file, and the pool never writes or deletes a stored one.
///
/// Every operation is safe from any thread.
class ObjectPool {
public:
    /// What an instance counts for beside what its data set holds.
    static constexpr std::uint64_t nominalSize = 64;

    /// What an instance counts for in used(): what it holds in memory.
    static std::uint64_t sizeOf(const SOP& object);

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    /// A UID of the generator's form that names nothing that the pool or the store knows.
    UI newUID();

    /// Registers a new object under a new UID. It is never swapped out.
    void add(const std::shared_ptr<SOP>& object);

    /// Gives a new object its UID. It is pending, and cannot be found, until commit().
    void attach(SOP& object, const UI& uid);

    /// Makes a pending object the one that its UID names. If the UID already names a stored file or a
    /// kept instance, that stays so: a second copy, from a disc or a peer, does not displace it.
    /// Otherwise the UID names the newest of its copies that is still alive.
    void commit(const std::shared_ptr<SOP>& object);

    /// Forgets an object; its destructor calls this. A stored file stays, and stays known.
    void remove(const SOP& object);

    /// Takes a share in a complete instance that has no up-to-date file. `change`, which must not use the
    /// pool, is first applied to it where no other thread can be changing it or writing it out.
    /// Throws DException, and changes nothing, if the instance is not the one that its UID names, since a
    /// stored file, another kept instance or another live copy has displaced it.
    ///
    /// Where the instance, or the change to a kept one, adds to a count that then exceeds memoryLimit, and
    /// the others cannot make room, the instance is moved out too. Where even that fails, it throws
    /// DNoRoomException: a kept instance is then as it was, and any other is no longer what its UID names.
    /// The same holds for a change that throws.
    void keep(const std::shared_ptr<SOP>& object, const std::function<void()>& change = {});

    /// Whether a stored file may take over the UID of this instance, which has been made under it: not
    /// while the UID is the own of a kept instance that no stored file stands behind, since a UID names
    /// one instance. The answer holds while this instance lives, since nothing else can then be kept
    /// under its UID.
    bool mayBeStored(const SOP& object) const;

    /// Lets the kept instance of the UID go for good, whether it is in memory or moved out, and deletes
    /// the file that it was moved out to. A stored file of the UID stays, and stays known.
    void discard(const UI& uid);

    bool contains(const UI& uid) const;

    /// The instance, loaded from its file if it is not in memory; null if the UID is unknown. It is loaded
    /// even where no room can be made for it: like any instance in use it counts until its last user lets
    /// it go, and keep() refuses to hold it beyond that.
    std::shared_ptr<SOP> get(const UI& uid);

    /// Bytes counted for the instances in memory.
    std::uint64_t used() const;

    /// Creates the storage folder if it is missing, and registers the files in it. One that is not a
    /// stored instance is logged and passed over.
    void scanStore();

    /// Makes the name, from now on, mean the file of that name in the storage folder. The file's meta
    /// group has to be readable.
    void registerStoredFile(const UI& name);

    /// The two limits of etc/storage.txt, in bytes. Only the second is applied.
    std::uint64_t firstLimit = 0;
    std::uint64_t memoryLimit = 0;

private:
    /// The file that holds what the UID names.
    struct StoredFile {
        /// Changes whenever the file is replaced.
        std::uint64_t version;
        /// Whether the pool wrote it, under movedOutPath(), for a kept instance.
        bool movedOut = false;
    };

    struct Copy {
        const SOP* address;
        std::weak_ptr<SOP> object;
    };

    /// A UID that can be resolved.
    struct Entry {
        /// The newest copy that is alive, or null.
        std::shared_ptr<SOP> object() const;

        /// Whether nothing but the pool holds its content: a kept instance, or the file it was moved out to.
        bool isPoolsOwn() const { return kept != nullptr || (file && file->movedOut); }

        bool isOnlyLiveCopy(const SOP& candidate) const;

        /// Oldest first. With a file or a kept instance there is at most one.
        std::vector<Copy> copies;
        std::shared_ptr<SOP> kept;
        std::optional<StoredFile> file;
        /// Whether the store holds a file of the UID, even while a kept change to it supersedes that.
        bool isStored = false;
        std::uint64_t lastUse = 0;
        bool swappable = true;
    };

    /// An object in memory. It is found by its address, since decoding can change its UID attribute.
    struct Resident {
        SOP* object;
        UI key;
        std::uint64_t size = 0;
    };

    using Entries = std::map<UI, Entry>;
    /// Instances that were moved out, to be let go once the lock is released.
    using MovedOut = std::vector<std::shared_ptr<SOP>>;

    // These expect the lock to be held. The last share in an object must never be dropped under it.
    void setSize(Resident& resident, std::uint64_t size);
    void touch(Entry& entry) { entry.lastUse = clock_++; }
    bool fits() const { return used_ <= memoryLimit; }
    void forgetCopy(const Resident& resident);
    /// The one rule of the limit, for whatever has added to used(): moves out kept instances that have not
    /// been used since `usedBefore`, the least recently used first, until the count fits or none is left.
    /// One that cannot be written counts as used now. Nothing is tried while writesFail().
    void makeRoom(std::uint64_t usedBefore, MovedOut& movedOut);
    /// The last that can make room: the instance that keep() is given, which then lives on in its file.
    bool moveOutItself(Entries::iterator found, const std::shared_ptr<SOP>& object, MovedOut& movedOut);
    Entries::iterator pickVictim(std::uint64_t usedBefore);
    static bool canBeMovedOut(const Entry& entry);
    /// One that cannot be written is logged.
    bool tryToMoveOut(Entries::iterator kept, MovedOut& movedOut);
    /// Whether a write has failed since the pool last wrote or deleted a file, and not long ago. The disk
    /// is then most likely still full, and each further try would fail, and be logged, in vain.
    bool writesFail() const;
    std::shared_ptr<SOP> swapOut(const UI& key, Entry& entry);
    void writeToFile(const UI& key, Entry& entry);
    /// Deletes the file that the entry's instance was moved out to, if there is one.
    void deleteMovedOutFile(const UI& key, const Entry& entry);

    /// Whether the UID names an entry, or a file in the store that may not be registered yet.
    bool isKnown(const UI& uid) const;
    /// Fails if another thread has loaded the instance, or replaced its file, in the meantime.
    bool bindLoaded(const std::shared_ptr<SOP>& loaded, const UI& key, const StoredFile& file);

    UIDGenerator uids_;
    mutable std::mutex mutex_;
    Entries entries_;
    /// The UIDs of the entries whose instance is kept in memory.
    std::set<UI> keptUIDs_;
    std::map<const SOP*, Resident> residents_;
    std::uint64_t clock_ = 0;
    std::uint64_t used_ = 0;
    /// Counts the files of kept instances that the pool has written or deleted.
    std::uint64_t fileChanges_ = 0;

    struct FailedWrite {
        std::uint64_t fileChanges;
        std::chrono::steady_clock::time_point time;
    };
    /// Long enough for a full disk not to flood the log, short enough for room that is made on it from
    /// outside to be used soon.
    static constexpr std::chrono::seconds retryWritesAfter{10};
    std::optional<FailedWrite> lastFailedWrite_;
};

} // namespace dicom
