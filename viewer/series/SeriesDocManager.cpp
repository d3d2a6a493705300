/*
 * Opens the files of a series as pairs of document and window, and keeps them in the order given.
 */
#include "viewer/series/SeriesDocManager.h"

#include "viewer/series/CCustomDocTemplate.h"

#include <algorithm>

namespace viewer {

int SeriesDocManager::openFiles(const std::vector<std::filesystem::path>& paths,
                                const FailureHandler& onFailure) {
    int opened = 0;
    for (const auto& path : paths) {
        // Each file has its own try block, so one that fails is reported and the rest still open.
        try {
            auto document = templateFor(path).OpenDocumentFile(path);
            auto frame = std::make_unique<CImageFrameWnd>(*document, &workspace_);
            frame->hide();
            // Moving the pointer leaves the document at its address, so the frame's reference
            // stays valid.
            frames_.push_back({std::move(document), std::move(frame)});
            ++opened;
        } catch (const std::exception& failure) {
            onFailure(failure);
        }
    }
    tile();
    return opened;
}

bool SeriesDocManager::hasSelection() const {
    return std::ranges::any_of(frames_, [](const DocumentFrame& pair) { return pair.document->selected(); });
}

} // namespace viewer
