#pragma once

#include "viewer/documents/CImageDoc.h"
#include "viewer/documents/PixelFrames.h"

#include <optional>

namespace viewer {

/// A monochrome image of 8 or 16 bits in a DICOM file. It starts with the file's first window, converted
/// to stored values; without one, with a window over its own values, unless those are plain bytes.
class CDicomImageTestDoc : public CImageDoc {
public:
    void OnOpenDocument(const std::filesystem::path& path) override;

    /// Compressed pixel data is a sequence even if it has only one frame.
    bool hasMultiFrame() const override { return frames_->compressed() || frames_->count() > 1; }
    int frameCount() const override { return frames_->count(); }

protected:
    std::unique_ptr<imaging::CImage> frameAt(int index) override { return frames_->frame(index); }

private:
    std::optional<PixelFrames> frames_;
};

} // namespace viewer
