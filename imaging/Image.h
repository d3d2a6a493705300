#pragma once

#include "imaging/CImage.h"
#include "imaging/Storage.h"

#include <span>

namespace imaging {

/// The image of one pixel type: Gray<uint8>, Gray<uint16>, RGB<uint8>, BGR<uint8>, ARGB<uint8> or
/// BGR<uint16>. Arithmetic on images is in Operators.h.
///
/// Without flags the rows run top-down with nothing between them, so that a painter can draw an image of
/// ARGB<uint8> straight from pixels() as 32-bit words 0xAARRGGBB.
template <class Pixel>
class Image final : public CImage {
public:
    using CData = Storage;

    /// An image of no pixels.
    explicit Image(StorageFlags flags = StorageFlags::None);

    void create(int width, int height) override;
    /// As create(), for a caller that goes on to write every pixel: their values are unspecified, and a
    /// buffer of the right size that nobody shares is kept.
    void createForOverwrite(int width, int height);
    std::unique_ptr<CImage> clone() const override;

    int typeId() const override { return Pixel::typeId; }
    int width() const override { return data_->width(); }
    int height() const override { return data_->height(); }
    StorageFlags flags() const { return data_->flags(); }
    const std::byte* pixels() const override { return data_->buffer(); }
    DibHeader dibHeader() const override;

    /// The distance from one row to the next in pixels, negative if the rows run bottom-up.
    std::ptrdiff_t stride() const {
        const std::ptrdiff_t paddedWidth = data_->bytesPerRow() / bytesPerPixel();
        return has(flags(), StorageFlags::BottomUp) ? -paddedWidth : paddedWidth;
    }

    /// The pixels of a row, without padding.
    std::span<const Pixel> row(int index) const { return storedRow(index); }

    std::span<Pixel> writableRow(int index) {
        makeUnique();
        return storedRow(index);
    }

    /// Takes a private copy of the pixels if other images share them.
    void makeUnique() {
        if (data_->refCount() > 1)
            data_ = CRefPtr(std::make_unique<CData>(*data_));
    }

    float getPixel(int row, int column) const override;
    void setPixel(int column, int row, float value) override;

    void copyTo(std::span<std::byte> destination) const override;
    void copyFrom(std::span<const std::byte> source) override;
    void writeRaw(ByteWriter& writer) const override;
    void writeText(ByteWriter& writer) const override;
    void readText(ByteReader& reader) override;
    void readScanlines(Decompressor& decompressor) override;

    void mirror() override;
    void flip() override;
    void rotateClockwise() override;
    void rotateCounterClockwise() override;

    /// Complements every channel.
    void invert() requires ConvertiblePixel<Pixel>;

    /// Gives the destination this image's size and the low byte of each channel. The gray value of a colour
    /// is 0.5 blue + 0.3 green + 0.2 red, truncated. Alpha is copied if there is one and is 0 otherwise.
    template <DisplayPixel Dst>
    requires ConvertiblePixel<Pixel>
    void convertPixels(Image<Dst>& destination) const { dispatchConvertPixels(destination); }

    /// The same with bits 8 to 15 of each channel, which makes an image of 8-bit channels black.
    template <DisplayPixel Dst>
    requires ConvertiblePixel<Pixel>
    void convertPixelsHighByte(Image<Dst>& destination) const { dispatchConvertPixelsHighByte(destination); }

private:
    static CRefPtr<CData> newData(StorageFlags flags, int width, int height, Fill fill);

    std::span<Pixel> storedRow(int index) const {
        return {reinterpret_cast<Pixel*>(data_->row(index)), static_cast<std::size_t>(width())};
    }

    CRefPtr<CData> data_;
};

extern template class Image<Gray<uint8>>;
extern template class Image<Gray<uint16>>;
extern template class Image<RGB<uint8>>;
extern template class Image<BGR<uint8>>;
extern template class Image<ARGB<uint8>>;
extern template class Image<BGR<uint16>>;

} // namespace imaging
