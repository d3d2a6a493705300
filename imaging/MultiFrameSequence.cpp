/*
 * Cuts a run of tagged items into frames, decodes each through the target image and keeps its
 * packed pixels. Construction splits first and then decodes every frame, so unsound input surfaces
 * there and a later selection only copies. The target is shared with the caller, and each decode
 * or selection overwrites its pixels.
 */
#include "imaging/MultiFrameSequence.h"

#include "imaging/ByteReader.h"
#include "imaging/jpeg/JpegHeader.h"
#include "imaging/jpeg/OpenJpeg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace imaging {

namespace {

// The tags (FFFE,E000) and (FFFE,E0DD), read as one little-endian number.
constexpr std::uint32_t itemTag = 0xE000'FFFE;
constexpr std::uint32_t sequenceDelimiterTag = 0xE0DD'FFFE;

// On a little-endian host the bytes FE FF 00 E0 come out as 0xE000FFFE. Going through memcpy
// allows a number to lie at any address.
std::uint32_t readNumber(ByteReader& reader) {
    std::uint32_t number;
    std::memcpy(&number, reader.read(sizeof number).data(), sizeof number);
    return number;
}

/// The content of the next item, or nothing at the delimiter or the end of the data.
std::optional<std::span<const std::byte>> readItem(ByteReader& reader) {
    if (reader.remaining() == 0)
        return std::nullopt;
    const std::uint32_t tag = readNumber(reader);
    const std::uint32_t length = readNumber(reader);
    if (tag == sequenceDelimiterTag)
        return std::nullopt;
    if (tag != itemTag)
        throw ImageError("The compressed pixel data holds something that is not an item");
    // The header is already consumed here, so a last item that exactly fills the rest passes.
    if (length > reader.remaining())
        throw ImageError("An item reaches beyond the end of the compressed pixel data");
    return reader.read(length);
}

std::vector<std::uint32_t> readOffsetTable(ByteReader& reader) {
    ByteReader table(readItem(reader).value_or(std::span<const std::byte>()));
    std::vector<std::uint32_t> offsets;
    while (table.remaining() > 0)
        offsets.push_back(readNumber(table));
    return offsets;
}

} // namespace

MultiFrameSequence::MultiFrameSequence(std::span<const std::byte> items,
                                       CImage& target,
                                       uint16 largestLossySample)
    : target_(target), width_(target.width()), height_(target.height()),
      largestLossySample_(largestLossySample), frames_(splitIntoFrames(items)) {
    for (int index = 0; index < getFrameCount(); ++index)
        decodeFrame(index);
}

bool MultiFrameSequence::couldFill(std::span<const std::byte> items, int width, int height) {
    // Widened before multiplying, because 65535 x 65535 does not fit an int.
    return width > 0 && height > 0 &&
           static_cast<std::size_t>(width) * height <= mostJpegPixels(items.size());
}

void MultiFrameSequence::selectFrame(int index) {
    if (target_.width() != width_ || target_.height() != height_)
        target_.create(width_, height_);
    // With three frames, 7 selects 2 and -1 selects 0. The range is never empty, since
    // splitIntoFrames() throws if it finds no frame.
    current_ = std::clamp(index, 0, getFrameCount() - 1);
    decodeFrame(current_);
}

std::span<const std::byte> MultiFrameSequence::frameData(int index) {
    Frame& frame = frames_.at(index);
    if (frame.fragments.size() == 1)
        return frame.fragments.front();
    if (frame.joined.empty())
        for (const Fragment& fragment : frame.fragments)
            frame.joined.insert(frame.joined.end(), fragment.begin(), fragment.end());
    return frame.joined;
}

std::vector<MultiFrameSequence::Frame> MultiFrameSequence::splitIntoFrames(std::span<const std::byte> items) {
    ByteReader reader(items);
    const std::vector<std::uint32_t> offsets = readOffsetTable(reader);
    // Offsets count from the tag of the first item after the table: if that fragment has 100
    // bytes, the next lies at 108, its eight-byte header included.
    const std::size_t afterTable = reader.remaining();

    std::vector<Frame> frames;
    for (std::size_t offset = 0; const auto fragment = readItem(reader);
         offset = afterTable - reader.remaining()) {
        // frames.size() is also the index of the next unused offset, so offsets must rise in file
        // order. Once one is passed over, neither it nor a later one can match, and a check below
        // throws.
        const bool listed = frames.size() < offsets.size() && offsets[frames.size()] == offset;
        if (offsets.empty() ? startsJpeg(*fragment) : listed)
            frames.emplace_back();
        if (frames.empty())
            throw ImageError("The first fragment of the compressed pixel data does not start a frame");
        frames.back().fragments.push_back(*fragment);
    }

    if (frames.size() < offsets.size())
        throw ImageError("An offset in the compressed pixel data does not lead to a fragment");
    if (frames.empty())
        throw ImageError("The compressed pixel data holds no frame");
    return frames;
}

void MultiFrameSequence::decodeFrame(int index) {
    Frame& frame = frames_[index];
    if (!frame.decoded.empty()) {
        target_.copyFrom(frame.decoded);
        return;
    }
    target_.readScanlines(*openJpeg(frameData(index), largestLossySample_));
    // The joined bytes have served their purpose once the frame is decoded; frameData() joins them
    // again on request.
    frame.joined = std::vector<std::byte>();
    frame.decoded.resize(target_.packedSize());
    target_.copyTo(frame.decoded);
}

} // namespace imaging
