#pragma once

#include "imaging/ImageError.h"
#include "imaging/LUT.h"
#include "imaging/Pixel.h"

#include <cstddef>
#include <memory>
#include <span>

namespace imaging {

class ByteReader;
class ByteWriter;
class Decompressor;

template <class Pixel>
class Image;

/// What a painter must know to draw CImage::pixels() where they lie.
struct DibHeader {
    int width;
    int height;
    int bitCount;
    std::ptrdiff_t bytesPerRow;           ///< padding included; not always a multiple of four
    bool bottomUp;                        ///< the buffer begins with the bottom row
    std::span<const ARGB<uint8>> palette; ///< a gray ramp for Gray<uint8>, otherwise empty
};

/// A raster image of any pixel type. Row 0 is the top row, whatever the order in memory.
///
/// Copies and clones share their pixels until one of them changes; only setPixel() writes into shared
/// pixels. Images that share pixels belong to one thread.
class CImage {
public:
    virtual ~CImage() = default;

    /// Replaces the pixels by zeros of this size. Throws ImageError if it is negative or 2 GiB or more.
    virtual void create(int width, int height) = 0;
    virtual std::unique_ptr<CImage> clone() const = 0;

    /// The pixel type's `typeId`: the colour model in the high byte, the channel type in the low byte.
    virtual int typeId() const = 0;
    int channels() const { return channelsOf(colorModel()); }
    int bitsPerChannel() const { return channelType() == ChannelType::UInt8 ? 8 : 16; }
    int bitsPerPixel() const { return channels() * bitsPerChannel(); }
    int bytesPerPixel() const { return bitsPerPixel() / 8; }
    ChannelType channelType() const { return static_cast<ChannelType>(typeId() & 0xFF); }
    ColorModel colorModel() const { return static_cast<ColorModel>(typeId() >> 8); }
    const char* colorModelName() const;

    virtual int width() const = 0;
    virtual int height() const = 0;

    /// The lowest address of the pixel buffer. Any change to the image may move it.
    virtual const std::byte* pixels() const = 0;
    virtual DibHeader dibHeader() const = 0;

    /// The first channel of a pixel, which must lie within the image.
    virtual float getPixel(int row, int column) const = 0;
    /// Stores the low bits of the truncated value in every colour channel. The column comes first here.
    virtual void setPixel(int column, int row, float value) = 0;

    /// The size of the packed form: the rows from the top down, without padding, channels in memory order.
    std::size_t packedSize() const;
    /// These four move the packed form. A buffer may be longer than that; a shorter one throws ImageError
    /// (a shorter stream EndOfFile) and nothing changes.
    virtual void copyTo(std::span<std::byte> destination) const = 0;
    virtual void copyFrom(std::span<const std::byte> source) = 0;
    virtual void writeRaw(ByteWriter& writer) const = 0;
    void readRaw(ByteReader& reader);

    /// Every channel in decimal, followed by a blank.
    virtual void writeText(ByteWriter& writer) const = 0;
    /// Skips white space before each value and keeps its low bits. Throws EndOfFile if values are missing.
    virtual void readText(ByteReader& reader) = 0;

    /// Puts each sample of a frame into one channel, unscaled and in the decompressor's order. Throws
    /// ImageError if the frame's size or components are not the image's, or its samples are too wide.
    virtual void readScanlines(Decompressor& decompressor) = 0;

    /// Does nothing.
    void reserved(void*) {}

    /// Exchanges left and right.
    virtual void mirror() = 0;
    /// Exchanges top and bottom.
    virtual void flip() = 0;
    virtual void rotateClockwise() = 0;
    virtual void rotateCounterClockwise() = 0;

    // The rest does nothing when this is an image of BGR<uint16>.

    /// Gives the destination this image's size and, for each pixel, the low byte of its entry in the table.
    /// A colour is looked up by its gray value. A destination that is used again keeps its buffer.
    /// `alpha` goes into ARGB pixels; a painter that reads that byte needs 255.
    template <DisplayPixel Dst>
    void applyLUT(Image<Dst>& destination, WindowLevel<Gray<uint16>> table, uint8 alpha = 0) const;

    /// Image::convertPixels(), Image::convertPixelsHighByte() and Image::invert() for an image of any type.
    template <DisplayPixel Dst>
    void dispatchConvertPixels(Image<Dst>& destination) const;
    template <DisplayPixel Dst>
    void dispatchConvertPixelsHighByte(Image<Dst>& destination) const;
    void dispatchInvert();

protected:
    CImage() = default;
    CImage(const CImage&) = default;
    CImage& operator=(const CImage&) = default;
};

} // namespace imaging
