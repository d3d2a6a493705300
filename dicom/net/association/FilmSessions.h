#pragma once

#include "dicom/object/SOPInstanceRef.h"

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

    /// Makes the session that the pool is about to keep under this UID one of them.
    void add(const UI& uid) { uids_.insert(uid); }

    /// One of them, as SOPInstanceRef::dereference() gives it. Any other instance is not present.
    std::shared_ptr<SOP> find(const SOPInstanceRef& reference) const;

    /// Discards them from the pool, with the files that they were moved out to.
    void end();

private:
    std::set<UI> uids_;
};

} // namespace dicom
