#pragma once

#include "dicom/object/SOPInstanceRef.h"

#include <functional>
#include <set>

namespace dicom {

/// The film sessions that one association has made. They live as long as it does, and only it may change
/// them: to any other association they are unknown.
class FilmSessions {
public:
    FilmSessions() = default;
    FilmSessions(const FilmSessions&) = delete;
    FilmSessions& operator=(const FilmSessions&) = delete;
    ~FilmSessions() { end(); }

    /// Has the pool keep a new session under its UID, as ObjectPool::keep() does, and makes it one of them.
    /// Where the pool refuses it, nothing is left of it.
    void keep(const UI& uid, const std::shared_ptr<SOP>& session, const std::function<void()>& change);

    std::size_t size() const { return uids_.size(); }

    /// One of them, as SOPInstanceRef::dereference() gives it. Any other instance is not present.
    std::shared_ptr<SOP> find(const SOPInstanceRef& reference) const;

    /// Discards them from the pool, with the files that they were moved out to.
    void end();

private:
    std::set<UI> uids_;
};

} // namespace dicom
