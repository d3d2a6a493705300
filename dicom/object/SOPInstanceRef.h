#pragma once

#include "dicom/core/StringValues.h"

#include <memory>

namespace dicom {

class SOP;

/// Names one SOP instance.
struct SOPInstanceRef {
    static SOPInstanceRef fromSOP(const SOP& object);

    /// The object that the pool knows by the instance UID, loaded from its file if need be. It may be of
    /// another class than the one named. Throws DPtrException if the class or the instance is unknown.
    std::shared_ptr<SOP> dereference() const;

    bool exists() const;

    /// May be empty.
    UI sopClassUID;
    UI sopInstanceUID;
};

/// What dereference() says of an instance that the pool does not hold.
inline constexpr const char* instanceNotPresent = "SOP Instance not present";

/// The classes of basic print management.
inline constexpr std::string_view basicFilmSessionUID = "1.2.840.10008.5.1.1.1";
inline constexpr std::string_view basicFilmBoxUID = "1.2.840.10008.5.1.1.2";
inline constexpr std::string_view basicGrayscaleImageBoxUID = "1.2.840.10008.5.1.1.4";
inline constexpr std::string_view basicColorImageBoxUID = "1.2.840.10008.5.1.1.4.1";

bool isPrintSOPClass(const UI& sopClassUID);
bool isPrintSOPClass(const SOPInstanceRef& reference);

} // namespace dicom
