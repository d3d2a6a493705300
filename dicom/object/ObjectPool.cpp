// The instances in memory. Their files are the subject of ObjectPoolStore.cpp.

#include "dicom/object/ObjectPool.h"

#include "dicom/coding/DataSet.h"
#include "dicom/core/DException.h"
#include "dicom/object/Library.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace dicom {

std::uint64_t ObjectPool::sizeOf(const SOP& object) {
    return nominalSize + object.content().bytesHeld();
}

std::shared_ptr<SOP> ObjectPool::Entry::object() const {
    // One that is being destroyed is still listed, but has expired.
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy)
        if (auto alive = copy->object.lock())
            return alive;
    return nullptr;
}

// The candidate has to be what the UID resolves to, and the other listed copies have to have
// expired: an older copy still in use makes this false.
bool ObjectPool::Entry::isOnlyLiveCopy(const SOP& candidate) const {
    return object().get() == &candidate && std::ranges::all_of(copies, [&](const Copy& copy) {
               return copy.address == &candidate || copy.object.expired();
           });
}

ObjectPool::~ObjectPool() {
    // Objects can outlive the pool, and kept ones are freed with entries_ after this body, so none
    // may be left with a pointer to it.
    for (const auto& [address, resident] : residents_)
        resident.object->pool_ = nullptr;
}

UI ObjectPool::newUID() {
    for (;;)
        if (UI uid = uids_.next(library().uidPrefix); !isKnown(uid))
            return uid;
}

bool ObjectPool::isKnown(const UI& uid) const {
    {
        // The lock covers the map lookup alone, so other threads do not wait for the disk.
        const std::scoped_lock lock(mutex_);
        if (entries_.contains(uid))
            return true;
    }
    std::error_code unreadable;
    // A link is not followed, so even a dangling one makes the UID taken.
    return std::filesystem::exists(std::filesystem::symlink_status(library().storagePath(uid), unreadable));
}

void ObjectPool::add(const std::shared_ptr<SOP>& object) {
    const UI uid = newUID();
    attach(*object, uid);
    commit(object);

    const std::scoped_lock lock(mutex_);
    entries_.at(uid).swappable = false;
}

void ObjectPool::attach(SOP& object, const UI& uid) {
    object.setSOPInstanceUID(uid);

    const std::scoped_lock lock(mutex_);
    // The size starts at 0, so a pending object adds nothing to used() until commit().
    residents_.emplace(&object, Resident{&object, uid});
    object.pool_ = this;
}

void ObjectPool::commit(const std::shared_ptr<SOP>& object) {
    // Nobody else can reach the object yet.
    const std::uint64_t size = sizeOf(*object);
    // Declared before the lock and so destroyed after its release: dropping the last share in an
    // instance runs remove(), which locks the same mutex.
    MovedOut movedOut;
    const std::scoped_lock lock(mutex_);
    Resident& resident = residents_.at(object.get());
    setSize(resident, size);

    if (Entry& entry = entries_[resident.key]; !entry.kept && !entry.file)
        entry.copies.push_back({object.get(), object});
    // Every lastUse is below clock_ here, so age rules out no kept entry. With clock_ at 8, one
    // that cannot be written is touched with 8, is no longer below the bound, and is not tried
    // again.
    makeRoom(clock_, movedOut);
}

void ObjectPool::remove(const SOP& object) {
    const std::scoped_lock lock(mutex_);
    auto resident = residents_.extract(&object);
    if (!resident)
        return;
    setSize(resident.mapped(), 0);
    forgetCopy(resident.mapped());
}

void ObjectPool::forgetCopy(const Resident& resident) {
    const auto entry = entries_.find(resident.key);
    if (entry == entries_.end())
        return;
    auto& copies = entry->second.copies;
    std::erase_if(copies, [&](const Copy& copy) { return copy.address == resident.object; });
    // An entry with a file stays, since get() can still load the instance from it.
    if (copies.empty() && !entry->second.file)
        entries_.erase(entry);
}

void ObjectPool::keep(const std::shared_ptr<SOP>& object, const std::function<void()>& change) {
    std::shared_ptr<SOP> displaced;
    MovedOut movedOut;
    std::optional<DataSet> unchanged;
    const std::scoped_lock lock(mutex_);
    Resident& resident = residents_.at(object.get());
    const auto found = entries_.find(resident.key);
    if (found == entries_.end() || !found->second.isOnlyLiveCopy(*object))
        throw DException("DApplication: " + resident.key.text + " has come to name another instance");

    Entry& entry = found->second;
    const bool wasKept = entry.kept == object;
    const std::uint64_t sizeBefore = resident.size;
    // What the pool keeps is the only copy of its content, so a change that is refused has to be undone.
    // The change is made to a copy, so that undoing it leaves the instance exactly as it was.
    if (wasKept && change) {
        unchanged.emplace(object->content());
        std::swap(object->content(), *unchanged);
    }
    try {
        if (change)
            change();
        setSize(resident, sizeOf(*object));
        makeRoom(clock_, movedOut);
        // A change that does not grow a kept instance passes even over the limit: with a limit of
        // 1000, shrinking one from 300 to 250 is accepted though used_ only falls from 1200 to
        // 1150.
        if (!fits() && (!wasKept || resident.size > sizeBefore)) {
            if (!moveOutItself(found, object, movedOut))
                throw DNoRoomException("DApplication: " + resident.key.text +
                                       " does not fit within the memory limit, and no room can be made");
            // swapOut() has already zeroed the count, cleared the copies and recorded the file, so
            // the instance must not be entered as kept below.
            return;
        }
    } catch (...) {
        if (unchanged)
            object->content() = std::move(*unchanged);
        setSize(resident, sizeOf(*object));
        // An instance that was not kept has no saved content to go back to, so its UID must stop
        // naming it.
        if (!wasKept)
            forgetCopy(resident);
        throw;
    }

    entry.copies = {{object.get(), object}};
    displaced = std::exchange(entry.kept, object);
    keptUIDs_.insert(resident.key);
    touch(entry);
}

bool ObjectPool::mayBeStored(const SOP& object) const {
    const std::scoped_lock lock(mutex_);
    const auto entry = entries_.find(residents_.at(&object).key);
    // A kept change to a stored instance still gives true, because isStored outlasts it.
    return entry == entries_.end() || !entry->second.isPoolsOwn() || entry->second.isStored;
}

bool ObjectPool::contains(const UI& uid) const {
    const std::scoped_lock lock(mutex_);
    return entries_.contains(uid);
}

std::uint64_t ObjectPool::used() const {
    const std::scoped_lock lock(mutex_);
    return used_;
}

void ObjectPool::setSize(Resident& resident, std::uint64_t size) {
    // With used_ at 500, a resident that goes from 200 to 50 gives 550 and then 350.
    used_ += size;
    used_ -= std::exchange(resident.size, size);
}

} // namespace dicom
