#pragma once

#include "dicom/object/SOP.h"
#include "dicom/object/UIDGenerator.h"

#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>

namespace dicom {

/// Knows every SOP instance by its UID: those in memory, and those that are files in the storage folder.
///
/// An instance leaves memory with its last user, unless the pool has been told to keep() it. A kept
/// instance is the only copy of its content. It leaves memory when get() needs the room, by being moved out
/// to a file of the pool's own, and leaves the pool when it is discarded. Freeing an instance never touches
/// a file, and the pool never writes or deletes a stored one.
///
/// Every operation is safe from any thread.
class ObjectPool {
public:
    /// What an instance counts for in used() until it has been read or kept.
    static constexpr std::uint64_t nominalSize = 64;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    UI newUID();

    /// Registers a new object under a new UID. It is never swapped out.
    void add(const std::shared_ptr<SOP>& object);

    /// Gives a new object its UID. It is pending, and cannot be found, until commit().
    void attach(SOP& object, const UI& uid);

    /// Makes a pending object the one that its UID names. If the UID already names a stored file or a
    /// kept instance, that stays so: a second copy, from a disc or a peer, does not displace it.
    /// Otherwise the UID names the newest of its copies that is still alive.
    void commit(const std::shared_ptr<SOP>& object, std::uint64_t size = nominalSize);

    /// Forgets an object; its destructor calls this. A stored file stays, and stays known.
    void remove(const SOP& object);

    /// Takes a share in a complete instance that has no up-to-date file. `change`, which must not use the
    /// pool, is first applied to it where no other thread can be changing it or writing it out.
    /// From then on the instance counts for the length of its data set.
    void keep(const std::shared_ptr<SOP>& object, const std::function<void()>& change = {});

    /// Lets a kept instance go for good, and deletes the file that it was moved out to. A UID that names a
    /// stored file, or no kept instance, stays as it is.
    void discard(const UI& uid);

    bool contains(const UI& uid) const;

    /// The instance, loaded from its file if it is not in memory; null if the UID is unknown.
    std::shared_ptr<SOP> get(const UI& uid);

    /// Bytes counted for the instances in memory.
    std::uint64_t used() const;

    /// Reads the two limits, in megabytes. One that is missing is 0.
    void load(std::istream& limits);

    /// Creates the storage folder if it is missing, and registers the files in it. One that is not a
    /// stored instance is logged and passed over.
    void scanStore();

    /// Makes the name, from now on, mean the file of that name in the storage folder. The file's meta
    /// group has to be readable.
    void registerStoredFile(const UI& name);

    /// The two limits, in bytes. Only the second is applied: get() makes room until used() is within it.
    std::uint64_t firstLimit = 0;
    std::uint64_t memoryLimit = 0;

private:
    struct StoredFile {
        std::uint64_t size;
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

        /// Oldest first. With a file or a kept instance there is at most one.
        std::vector<Copy> copies;
        std::shared_ptr<SOP> kept;
        std::optional<StoredFile> file;
        std::uint64_t lastUse = 0;
        bool swappable = true;

        /// Whether nothing but the pool holds its content: a kept instance, or the file it was moved out to.
        bool isPoolsOwn() const { return file ? file->movedOut : kept != nullptr; }
    };

    /// An object in memory. It is found by its address, since decoding can change its UID attribute.
    struct Resident {
        SOP* object;
        UI key;
        std::uint64_t size = 0;
    };

    using Entries = std::map<UI, Entry>;

    // These expect the lock to be held. The last share in an object must never be dropped under it.
    void setSize(Resident& resident, std::uint64_t size);
    void touch(Entry& entry) { entry.lastUse = clock_++; }
    bool fits(std::uint64_t size) const { return used_ + size <= memoryLimit; }
    void forgetCopy(const Resident& resident);
    Entries::iterator pickVictim(std::uint64_t lastUsedBefore);
    std::shared_ptr<SOP> swapOut(const UI& key, Entry& entry);
    void writeToFile(const UI& key, Entry& entry);
    /// Deletes the file that the entry's instance was moved out to, if there is one.
    static void deleteMovedOutFile(const UI& key, const Entry& entry);

    /// Tries to move out an instance that has not been used since then, unless `size` more bytes fit or
    /// there is none. One that cannot be written is logged, and counts as used now.
    bool evictOne(std::uint64_t size, std::uint64_t lastUsedBefore);
    /// Fails if another thread has loaded the instance, or replaced its file, in the meantime.
    bool bindLoaded(const std::shared_ptr<SOP>& loaded, const UI& key, const StoredFile& file);

    UIDGenerator uids_;
    mutable std::mutex mutex_;
    Entries entries_;
    std::map<const SOP*, Resident> residents_;
    std::uint64_t clock_ = 0;
    std::uint64_t used_ = 0;
};

} // namespace dicom
