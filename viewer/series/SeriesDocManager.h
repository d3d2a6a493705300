#pragma once

#include "viewer/documents/CImageDoc.h"
#include "viewer/views/CImageFrameWnd.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace viewer {

/// One open series: its documents, each with the window that shows it. Destroying it closes them.
class SeriesDocManager {
public:
    struct DocumentFrame {
        std::unique_ptr<CImageDoc> document;
        std::unique_ptr<CImageFrameWnd> frame; ///< declared last, so that it goes before its document
    };
    using FailureHandler = std::function<void(const std::exception&)>;

    /// The windows become children of `workspace`, which has to outlive the series.
    SeriesDocManager(int pane, QWidget& workspace) : pane_(pane), workspace_(workspace) {}

    /// Returns how many of the files opened. Their windows are hidden until a pane places them.
    int openFiles(const std::vector<std::filesystem::path>& paths, const FailureHandler& onFailure);

    const std::vector<DocumentFrame>& frames() const { return frames_; }
    CImageDoc& firstDocument() const { return *frames_.front().document; }
    bool hasSelection() const;

    int pane() const { return pane_; }
    void setPane(int pane) { pane_ = pane; }

    /// Offers every window to the pane.
    void tile() { lastShown_ = int(frames_.size()); }
    /// Offers only the first.
    void stack() { lastShown_ = 0; }
    bool shows(int position) const { return position <= lastShown_; }

private:
    int pane_;
    QWidget& workspace_;
    std::vector<DocumentFrame> frames_;
    int lastShown_ = 0;
};

} // namespace viewer
