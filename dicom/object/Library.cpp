#include "dicom/object/Library.h"

#include "dicom/core/DException.h"

#include <stdexcept>

namespace dicom {
namespace {

Library* current = nullptr;

} // namespace

Library::Library() {
    if (current)
        throw std::logic_error("the DICOM library has already been started");
    current = this;
}

Library::~Library() {
    current = nullptr;
}

std::string Library::storagePath(const UI& uid) const {
    // A UID has only digits and points, so these are the only ones that name something else: the
    // folder itself, its parent, or a file that the scan of the store passes over.
    if (uid.text.empty() || uid.text.starts_with('.'))
        throw DException("SOP Instance UID \"" + uid.text + "\" cannot name a file");
    return storageDir + uid.text;
}

std::string Library::movedOutPath(const UI& uid) const {
    // A UID has only digits and points, so this name can be neither a stored file nor a temporary one.
    return storageDir + ".kept." + uid.text;
}

DFileContext Library::storedFile(const UI& uid) const {
    return DFileContext(storagePath(uid), platform::Links::Refuse);
}

UI Library::uidOfStoredFile(const std::string& fileName) {
    try {
        return UI(fileName);
    } catch (const DVREncodingException&) {
        throw DException("its name is not a UID");
    }
}

Library& library() {
    if (!current)
        throw std::logic_error("the DICOM library has not been started");
    return *current;
}

} // namespace dicom
