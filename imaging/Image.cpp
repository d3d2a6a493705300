/*
 * Implements Image for each pixel type over storage that several images may hold through a
 * CRefPtr. Operations that change pixels first obtain storage of their own, by
 * createForOverwrite(), makeUnique() or writableRow(); storedRow() gives access without that step.
 * Rows are addressed from the top and one by one, so neither padding nor bottom-up storage shows
 * in the packed form, the text or decoded frames. Mirroring and rotation leave their inner loops
 * to the geometry functions.
 */
#include "imaging/Image.h"

#include "imaging/ByteReader.h"
#include "imaging/ByteWriter.h"
#include "imaging/Decompressor.h"
#include "imaging/Geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace imaging {

namespace {

static_assert(std::endian::native == std::endian::little, "The packed form has the low byte first.");

// Entry n is gray level n. The table is static, so the palette span in a DibHeader outlives the
// image.
constexpr auto grayRamp = [] {
    std::array<ARGB<uint8>, 256> ramp{};
    for (std::size_t level = 0; level < ramp.size(); ++level)
        ramp[level] = ARGB<uint8>::gray(static_cast<uint8>(level));
    return ramp;
}();

/// Truncates towards zero and wraps. What is not a finite number gives 0.
template <class Channel>
Channel toChannel(float value) {
    constexpr float widestRange = 65536;
    // fmod() brings the value into the range of int before the cast, and loses nothing since 65536
    // is a multiple of both channel ranges. 65537.5 becomes 1.5 and is stored as 1; -1 becomes 255
    // or 65535.
    return std::isfinite(value) ? static_cast<Channel>(static_cast<int>(std::fmod(value, widestRange))) : 0;
}

void requireRoom(const CImage& image, std::size_t bufferSize) {
    if (bufferSize < image.packedSize())
        throw ImageError("The image has " + std::to_string(image.packedSize()) + " bytes, the buffer only " +
                         std::to_string(bufferSize));
}

bool isWhiteSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// Consumes the byte that ends the value too. A value without digits is 0; one that is too large wraps.
unsigned readDecimal(ByteReader& reader) {
    std::optional<char> next = reader.readChar();
    while (next && isWhiteSpace(*next))
        next = reader.readChar();
    // Only the end of the data before a value is an error; a value that the end cuts off counts as
    // complete.
    if (!next)
        throw EndOfFile();

    unsigned value = 0;
    // From "12 7" the first call returns 12 and takes the blank, so the next starts at 7. Unsigned
    // arithmetic makes the overflow of a long value well defined.
    for (; next && *next >= '0' && *next <= '9'; next = reader.readChar())
        value = value * 10 + static_cast<unsigned>(*next - '0');
    return value;
}

enum class Turn { Clockwise, CounterClockwise };

/// A quarter turn is a transposition that takes the rows of one of the two images from the bottom up.
template <Turn turn, class Pixel>
Image<Pixel> rotated(const Image<Pixel>& source) {
    Image<Pixel> result(source.flags());
    result.createForOverwrite(source.height(), source.width());
    // An empty image has no row 0 whose address could be taken below.
    if (source.packedSize() == 0)
        return result;

    // With rows ab and cd, clockwise reads cd, ab and transposes them to ca, db. Counterclockwise
    // writes the transposed rows ac, bd from the bottom up, which gives bd, ac.
    geometry::Rows<const Pixel> from{source.row(0).data(), source.stride()};
    geometry::Rows<Pixel> to{result.writableRow(0).data(), result.stride()};
    if (turn == Turn::Clockwise)
        from = from.upsideDown(source.height());
    else
        to = to.upsideDown(result.height());
    geometry::transpose(from, to, source.width(), source.height());
    return result;
}

} // namespace

template <class Pixel>
Image<Pixel>::Image(StorageFlags flags) : data_(newData(flags, 0, 0, Fill::Zeros)) {}

template <class Pixel>
CRefPtr<Storage> Image<Pixel>::newData(StorageFlags flags, int width, int height, Fill fill) {
    // Pixels without padding let whole rows be copied as the bytes of the packed form.
    static_assert(sizeof(Pixel) == Pixel::channels * sizeof(typename Pixel::Channel));
    return CRefPtr(std::make_unique<CData>(flags, sizeof(Pixel), width, height, fill));
}

template <class Pixel>
void Image<Pixel>::create(int width, int height) {
    data_ = newData(flags(), width, height, Fill::Zeros);
}

template <class Pixel>
void Image<Pixel>::createForOverwrite(int width, int height) {
    // Storage is reused only if nobody else holds it and the size matches. Either way the pixels
    // are not cleared, so the caller has to write every one.
    if (data_->refCount() > 1 || width != this->width() || height != this->height())
        data_ = newData(flags(), width, height, Fill::Unset);
}

template <class Pixel>
std::unique_ptr<CImage> Image<Pixel>::clone() const {
    // The copy shares the storage, so this costs no pixel copying.
    return std::make_unique<Image>(*this);
}

template <class Pixel>
DibHeader Image<Pixel>::dibHeader() const {
    return {.width = width(),
            .height = height(),
            .bitCount = bitsPerPixel(),
            .bytesPerRow = data_->bytesPerRow(),
            .bottomUp = has(flags(), StorageFlags::BottomUp),
            .palette = std::span(grayRamp).first(std::same_as<Pixel, Gray<uint8>> ? grayRamp.size() : 0)};
}

template <class Pixel>
float Image<Pixel>::getPixel(int row, int column) const {
    return storedRow(row)[column].channel[0];
}

template <class Pixel>
void Image<Pixel>::setPixel(int column, int row, float value) {
    // storedRow() does not detach, so images that share these pixels see the change too.
    storedRow(row)[column] = Pixel::gray(toChannel<typename Pixel::Channel>(value));
}

template <class Pixel>
void Image<Pixel>::copyTo(std::span<std::byte> destination) const {
    requireRoom(*this, destination.size());
    auto next = destination.begin();
    for (int r = 0; r < height(); ++r)
        next = std::ranges::copy(std::as_bytes(row(r)), next).out;
}

template <class Pixel>
void Image<Pixel>::copyFrom(std::span<const std::byte> source) {
    // The check precedes createForOverwrite(), which may drop the old pixels, so a short buffer
    // leaves the image unchanged.
    requireRoom(*this, source.size());
    createForOverwrite(width(), height());
    for (int r = 0; r < height(); ++r) {
        const auto bytes = std::as_writable_bytes(storedRow(r));
        // The source has no padding: with three pixels of two bytes to a row, row 2 begins at byte
        // 12.
        std::copy_n(source.data() + r * bytes.size(), bytes.size(), bytes.data());
    }
}

template <class Pixel>
void Image<Pixel>::writeRaw(ByteWriter& writer) const {
    for (int r = 0; r < height(); ++r)
        writer.write(std::as_bytes(row(r)));
}

template <class Pixel>
void Image<Pixel>::writeText(ByteWriter& writer) const {
    for (int r = 0; r < height(); ++r)
        for (const Pixel& pixel : row(r))
            for (const unsigned value : pixel.channel)
                writer.write(std::to_string(value) + ' ');
}

template <class Pixel>
void Image<Pixel>::readText(ByteReader& reader) {
    // Values are stored as they are read, so those before a premature end stay in the image.
    for (int r = 0; r < height(); ++r)
        for (Pixel& pixel : writableRow(r))
            for (auto& value : pixel.channel)
                value = static_cast<typename Pixel::Channel>(readDecimal(reader));
}

template <class Pixel>
void Image<Pixel>::readScanlines(Decompressor& decompressor) {
    // The inner loops take one sample per channel without a bounds check, so they depend on width
    // and components matching here.
    requireFit(decompressor.format(), *this);
    for (int r = 0; r < height(); ++r) {
        // The samples hold only until the next readScanline(), so each row is stored before
        // another is requested.
        const uint16* sample = decompressor.readScanline().data();
        for (Pixel& pixel : writableRow(r))
            for (auto& value : pixel.channel)
                value = static_cast<typename Pixel::Channel>(*sample++);
    }
}

template <class Pixel>
void Image<Pixel>::mirror() {
    for (int r = 0; r < height(); ++r)
        geometry::reverse(writableRow(r));
}

template <class Pixel>
void Image<Pixel>::flip() {
    // The swaps below write through storedRow(), so sharing has to end first.
    makeUnique();
    std::vector<Pixel> scratch(width());
    // With an odd height the two indices meet at the middle row, which stays in place; heights 0
    // and 1 skip the loop.
    for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom) {
        std::ranges::copy(storedRow(top), scratch.begin());
        std::ranges::copy(storedRow(bottom), storedRow(top).begin());
        std::ranges::copy(scratch, storedRow(bottom).begin());
    }
}

template <class Pixel>
void Image<Pixel>::rotateClockwise() {
    *this = rotated<Turn::Clockwise>(*this);
}

template <class Pixel>
void Image<Pixel>::rotateCounterClockwise() {
    *this = rotated<Turn::CounterClockwise>(*this);
}

template <class Pixel>
void Image<Pixel>::invert() requires ConvertiblePixel<Pixel> {
    for (int r = 0; r < height(); ++r)
        for (Pixel& pixel : writableRow(r))
            pixel = ~pixel;
}

// The member bodies are visible only here, so a further pixel type needs its own instantiation in
// this list.
template class Image<Gray<uint8>>;
template class Image<Gray<uint16>>;
template class Image<RGB<uint8>>;
template class Image<BGR<uint8>>;
template class Image<ARGB<uint8>>;
template class Image<BGR<uint16>>;

} // namespace imaging
