#pragma once

#include "viewer/documents/CImageDoc.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace viewer {

/// A kind of image file, recognised by a signature at a fixed offset, and the document that reads it.
struct CCustomDocTemplate {
    std::unique_ptr<CImageDoc> (*createDocument)();
    std::string_view signature;
    int signatureOffset;

    /// Whether the file carries the signature. One that is too short, or cannot be read, does not.
    bool MatchDocType(const std::filesystem::path& path) const;

    /// Throws what the document's reader throws.
    std::unique_ptr<CImageDoc> OpenDocumentFile(const std::filesystem::path& path) const;
};

/// The first template that matches the file. When none does it is the first of all, whose reader will say
/// what is wrong with the file.
const CCustomDocTemplate& templateFor(const std::filesystem::path& path);

} // namespace viewer
