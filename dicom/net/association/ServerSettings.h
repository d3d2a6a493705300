#pragma once

#include "dicom/core/StringValues.h"

#include <chrono>
#include <set>

namespace dicom {

class ImageStacker;

/// What the application hands down to its server. The own title, the classes and the store are those of
/// library().
struct ServerSettings {
    /// Port 0 asks for any free one.
    int port = 0;
    /// The titles of the configured remote application entities.
    std::set<AE> knownEntities;
    /// Announces each stored image, if it is set. It has to outlive the server.
    const ImageStacker* stacker = nullptr;
    /// How long a connection may go without an association request.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);
};

} // namespace dicom
