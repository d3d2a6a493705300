#pragma once

#include "imaging/CImage.h"
#include "imaging/MultiFrameSequence.h"
#include "viewer/documents/PixelCoding.h"

#include <QSize>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace viewer {

/// The gray frames in a DICOM image's pixel data, which is either plain or encapsulated JPEG. They do not
/// depend on that data once they are constructed.
class PixelFrames {
public:
    struct Format {
        QSize size;
        int bitsAllocated = 0;
        PixelCoding coding;
        int declaredCount = 0; ///< 0 if the image does not say; the data then decides
        bool compressed = false;
    };

    /// Throws ImageError, before anything large is allocated, if the data cannot be what the format says.
    PixelFrames(const Format& format, std::span<const std::byte> data);

    int count() const { return count_; }
    bool compressed() const { return multiFrame_.has_value(); }

    std::unique_ptr<imaging::CImage> frame(int index);

    /// The smallest and the largest value in all the frames.
    std::pair<int, int> valueRange();

private:
    void readPlain(const Format& format, std::span<const std::byte> data);

    std::unique_ptr<imaging::CImage> current_;
    PixelCoding coding_;
    std::optional<imaging::MultiFrameSequence> multiFrame_;
    std::vector<std::byte> plainFrames_; ///< empty when current_ is the only one
    int count_ = 1;
};

} // namespace viewer
