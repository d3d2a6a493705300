/*
 * Picks the document class for an image file by the bytes in it, not by its name: a fixed table is
 * tried in order, and the chosen template creates and loads the document.
 */
#include "viewer/series/CCustomDocTemplate.h"

#include "viewer/documents/CDicomImageTestDoc.h"
#include "viewer/documents/CPGMDoc.h"

#include <fstream>
#include <string>

namespace viewer {
namespace {

template <class Document>
std::unique_ptr<CImageDoc> create() {
    return std::make_unique<Document>();
}

// The order matters, because the first row is also the fallback for files that match nothing.
constexpr CCustomDocTemplate templates[] = {
    {create<CDicomImageTestDoc>, "DICM", 128},
    {create<CPGMDoc>, "P5", 0},
    {create<CPGMDoc>, "P6", 0},
};

} // namespace

bool CCustomDocTemplate::MatchDocType(const std::filesystem::path& path) const {
    std::ifstream file(path, std::ios::binary);
    std::string found(signature.size(), '\0');
    // A failed seek or short read makes the stream false. DICM takes bytes 128 to 131, so a file
    // under 132 bytes never matches it.
    return file.seekg(signatureOffset).read(found.data(), std::ssize(found)) && found == signature;
}

std::unique_ptr<CImageDoc> CCustomDocTemplate::OpenDocumentFile(const std::filesystem::path& path) const {
    auto document = createDocument();
    document->OnOpenDocument(path);
    return document;
}

const CCustomDocTemplate& templateFor(const std::filesystem::path& path) {
    for (const CCustomDocTemplate& candidate : templates)
        if (candidate.MatchDocType(path))
            return candidate;
    return templates[0];
}

} // namespace viewer
