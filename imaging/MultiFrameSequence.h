#pragma once

#include "imaging/Decompressor.h"

#include <cstddef>
#include <span>
#include <vector>

namespace imaging {

/// The frames of encapsulated JPEG pixel data, decoded once and kept, so that showing one is only a copy.
class MultiFrameSequence {
public:
    /// Decodes every frame, which leaves the last in the target; follow it with selectFrame().
    ///
    /// `items` are the offset-table item, the fragment items and the sequence delimiter, as they stand in a
    /// file. Only frameData() reads them again. With an empty table, a frame starts at each fragment that
    /// begins with a start-of-image marker. The target has the frames' size and outlives the sequence.
    /// A lossy frame overshoots the values that it was made from, so its samples stop at
    /// `largestLossySample`.
    ///
    /// Throws ImageError if there is no frame, the items or offsets are unsound, or a frame cannot be decoded
    /// or does not fit the target.
    MultiFrameSequence(std::span<const std::byte> items,
                       CImage& target,
                       uint16 largestLossySample = largestSample);

    /// Whether these items could hold a frame of this size at all: worth asking before creating the target.
    static bool couldFill(std::span<const std::byte> items, int width, int height);

    /// Puts the nearest frame that exists into the target. A target that was rotated gets its size back.
    void selectFrame(int index);

    int getCurrentFrame() const { return current_; }
    int getFrameCount() const { return static_cast<int>(frames_.size()); }

    /// A frame's JPEG stream: its only fragment where it lies, or else its fragments joined.
    std::span<const std::byte> frameData(int index);

private:
    using Fragment = std::span<const std::byte>;

    struct Frame {
        std::vector<Fragment> fragments;
        std::vector<std::byte> joined;
        std::vector<std::byte> decoded;
    };

    static std::vector<Frame> splitIntoFrames(std::span<const std::byte> items);
    void decodeFrame(int index);

    CImage& target_;
    int width_;
    int height_;
    uint16 largestLossySample_;
    std::vector<Frame> frames_;
    int current_ = 0;
};

} // namespace imaging
