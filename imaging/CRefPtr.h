#pragma once

#include <memory>
#include <utility>

namespace imaging {

/// The base of whatever a CRefPtr holds. The count is a plain integer: all holders belong to one thread.
class CRefCount {
public:
    CRefCount() = default;
    /// A copy starts without holders.
    CRefCount(const CRefCount&) {}
    CRefCount& operator=(const CRefCount&) = delete;
    virtual ~CRefCount() = default;

    int refCount() const { return refCount_; }

private:
    template <class>
    friend class CRefPtr;

    int refCount_ = 0;
};

/// One of the holders of a shared object; the last to let go deletes it. It is never null, not even after
/// a move.
template <class Shared>
class CRefPtr {
public:
    explicit CRefPtr(std::unique_ptr<Shared> shared) : shared_(shared.release()) { ++shared_->refCount_; }
    CRefPtr(const CRefPtr& other) : shared_(other.shared_) { ++shared_->refCount_; }

    CRefPtr& operator=(CRefPtr other) {
        std::swap(shared_, other.shared_);
        return *this;
    }

    // Not inlined, or GCC takes the release of two holders of one object for a use after free.
    [[gnu::noinline]] ~CRefPtr() {
        if (--shared_->refCount_ == 0)
            std::default_delete<Shared>()(shared_);
    }

    Shared& operator*() const { return *shared_; }
    Shared* operator->() const { return shared_; }

private:
    Shared* shared_;
};

} // namespace imaging
