#pragma once

#include "dicom/object/DFileContext.h"
#include "dicom/object/ObjectPool.h"
#include "dicom/object/SOPRegistry.h"

namespace dicom {

/// What objects and files need of the application above them: its identity, its classes and its pool.
///
/// A process has one at a time, the base of its DApplication, and reaches it through library(). The
/// fields are set at start-up, before there is a second thread, and only read afterwards.
class Library {
public:
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    bool isRegisteredSOPClass(const UI& sopClassUID) const { return registry.contains(sopClassUID); }

    /// The file of a stored instance. Throws DException for a UID that cannot name one.
    std::string storagePath(const UI& uid) const;

    /// The file to which the pool moves a kept instance out to make room. It is no stored instance's: the
    /// scan of the store and the indexer pass over it.
    std::string movedOutPath(const UI& uid) const;

    /// The stored instance's file, to be read only if it is a regular file of the store: a link in its
    /// place could hand out any file of the machine as this instance.
    DFileContext storedFile(const UI& uid) const;

    /// The UID that names a file of the store. Throws DException for a name that is none, such as "MR02.dcm".
    static UI uidOfStoredFile(const std::string& fileName);

    const UI implementationClassUID = "1.2.840.69";
    const SH implementationVersionName = "QUARNEX_KTB_13";
    const std::string uidRoot = "1.2.840.696969";

    AE ownAETitle;
    /// The start of every generated UID.
    std::string uidPrefix = uidRoot;
    /// File names are appended to it as they stand.
    std::string storageDir;

    SOPRegistry registry;
    ObjectPool pool;
};

Library& library();

} // namespace dicom
