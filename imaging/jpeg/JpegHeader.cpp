/*
 * Walks the segments of a JPEG stream until every component of its one frame has had a scan, then
 * checks that the stream is long enough for the picture. readJpegHeader() drives the walk:
 * nextMarker() finds a marker, readSegment() cuts out what follows, and a Frame takes first the
 * frame header and then the scans. Segments of other kinds are read and dropped. Broken rules end
 * in an ImageError through require().
 */
#include "imaging/jpeg/JpegHeader.h"

#include "imaging/ByteReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace imaging {

namespace {

enum class Marker {
    StuffedZero = 0x00,
    Temporary = 0x01,
    Baseline = 0xC0,
    Extended = 0xC1,
    Lossless = 0xC3,
    HuffmanTables = 0xC4,
    ArithmeticConditioning = 0xCC,
    LastFrameType = 0xCF,
    FirstRestart = 0xD0,
    LastRestart = 0xD7,
    StartOfImage = 0xD8,
    EndOfImage = 0xD9,
    StartOfScan = 0xDA,
    Prefix = 0xFF,
};

constexpr int mostComponents = 4;
constexpr int bitsPerByte = 8;

// A lossless sample takes at least one bit, and a block of 8 x 8 lossy samples at least two.
constexpr std::size_t mostLosslessPixelsPerByte = bitsPerByte;
// Such a block takes a quarter of a byte, so one byte holds at most 4 x 64 = 256 pixels.
constexpr std::size_t mostLossyPixelsPerByte = 8 * 8 * bitsPerByte / 2;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw ImageError(std::string("JPEG: ") + complaint);
}

int readByte(ByteReader& reader) {
    return std::to_integer<int>(reader.read(1).front());
}

int readWord(ByteReader& reader) {
    // The high byte needs its own statement, because the operands of | are evaluated in no fixed
    // order.
    const int high = readByte(reader);
    return high << bitsPerByte | readByte(reader);
}

// None of these has a length field to read. StartOfImage and EndOfImage have none either, but
// nextMarker() returns them, so its caller must deal with them before readSegment().
bool standsAlone(Marker marker) {
    return marker == Marker::StuffedZero || marker == Marker::Temporary || marker == Marker::Prefix ||
           (marker >= Marker::FirstRestart && marker <= Marker::LastRestart);
}

// This accepts more types than Frame does, so that a progressive frame (C2) is refused there and
// not dropped as an unknown segment.
bool startsFrame(Marker marker) {
    return marker >= Marker::Baseline && marker <= Marker::LastFrameType && marker != Marker::HuffmanTables &&
           marker != Marker::ArithmeticConditioning;
}

/// Passes over coded data to the next marker that matters here. The end of the bytes ends the image.
Marker nextMarker(ByteReader& reader) {
    while (reader.skipPast(std::byte(Marker::Prefix))) {
        auto marker = Marker::Prefix;
        // Any number of FF bytes may fill the space before a marker: FF FF DA is a StartOfScan. If
        // the bytes end within the fill, the marker is still Prefix, which stands alone, so it is
        // not returned.
        while (marker == Marker::Prefix && reader.remaining() > 0)
            marker = static_cast<Marker>(readByte(reader));
        if (!standsAlone(marker))
            return marker;
    }
    return Marker::EndOfImage;
}

ByteReader readSegment(ByteReader& reader) {
    constexpr int lengthSize = 2;
    const int length = readWord(reader);
    // The length counts its own two bytes, so 2 means an empty segment, and less would ask for a
    // negative number of bytes.
    require(length >= lengthSize, "a segment is shorter than its own length field");
    return ByteReader(reader.read(length - lengthSize));
}

/// A frame header, and the components that still lack their scan.
class Frame {
public:
    Frame(Marker type, ByteReader segment) {
        require(type == Marker::Baseline || type == Marker::Extended || type == Marker::Lossless,
                "the frame is not baseline, extended or lossless");
        header_.lossless = type == Marker::Lossless;

        // These are references bound by position to the members of header_.format, so the
        // assignments below fill the header. The reads follow the order of the bytes, with height
        // before width.
        auto& [width, height, components, precision] = header_.format;
        precision = readByte(segment);
        height = readWord(segment);
        width = readWord(segment);
        components = readByte(segment);
        require(header_.lossless ? precision >= 2 && precision <= 16 : precision == 8 || precision == 12,
                "the sample precision is not valid");
        require(width > 0 && height > 0, "the frame is empty");
        require(components > 0 && components <= mostComponents, "the number of components is not valid");

        for (int component = 0; component < components; ++component) {
            // libjpeg would decode the first of the two twice, and take the other from unwritten memory.
            const int identifier = readByte(segment);
            require(std::ranges::count(unscanned_, identifier) == 0, "two components have one identifier");
            unscanned_.push_back(identifier);
            // This must stay a reference, because idleSampling keeps the address of the byte
            // within the caller's stream.
            const std::byte& sampling = segment.read(1).front();
            if (header_.lossless && sampling != oneByOneSampling) {
                // A single component has no other to be subsampled against, so its factors are
                // only noted.
                require(components == 1, "a lossless frame is subsampled");
                header_.idleSampling = &sampling;
            }
            segment.read(1); // the quantisation table
        }
    }

    // Crosses the scan's components off the list. With components 1, 2 and 3, a scan of 1 and then
    // one of 2 and 3 complete the frame. A count that is too high needs no check of its own, since
    // the search fails once the list is empty.
    void addScan(ByteReader segment) {
        const int components = readByte(segment);
        require(components > 0, "a scan has no component");
        for (int component = 0; component < components; ++component) {
            const auto found = std::ranges::find(unscanned_, readByte(segment));
            require(found != unscanned_.end(), "a scan has an unknown or repeated component");
            unscanned_.erase(found);
            segment.read(1); // the Huffman tables
        }
        segment.read(2); // the predictor, or the range of coefficients
        // The low four bits tell how many bits a lossless sample has lost, so 8-bit samples allow
        // 7 at most.
        const int pointTransform = readByte(segment) & 0x0F;
        require(!header_.lossless || pointTransform < header_.format.precision,
                "the point transform leaves no bits");
    }

    bool complete() const { return unscanned_.empty(); }
    const JpegHeader& header() const { return header_; }

private:
    JpegHeader header_;
    std::vector<int> unscanned_;
};

} // namespace

bool startsJpeg(std::span<const std::byte> bytes) {
    return bytes.size() >= 2 && bytes[0] == std::byte(Marker::Prefix) &&
           bytes[1] == std::byte(Marker::StartOfImage);
}

std::size_t mostJpegPixels(std::size_t byteCount) {
    return byteCount * mostLossyPixelsPerByte;
}

JpegHeader readJpegHeader(std::span<const std::byte> jpeg) {
    require(startsJpeg(jpeg), "the frame has no start-of-image marker");
    ByteReader reader(jpeg);
    // Passes the start-of-image marker, which the loop would refuse.
    nextMarker(reader);

    std::optional<Frame> frame;
    while (!frame || !frame->complete()) {
        const Marker marker = nextMarker(reader);
        // Neither marker has a length field. Running out of bytes also arrives here, as
        // EndOfImage.
        require(marker != Marker::EndOfImage && marker != Marker::StartOfImage, "a scan is missing");
        // Every segment is consumed whole, so an FF inside one is not taken for a marker.
        const ByteReader segment = readSegment(reader);
        if (startsFrame(marker)) {
            require(!frame, "there is a second frame header");
            frame.emplace(marker, segment);
        } else if (marker == Marker::StartOfScan) {
            require(frame.has_value(), "a scan comes before the frame header");
            frame->addScan(segment);
        }
    }

    const JpegHeader& header = frame->header();
    // The cast comes first because 65535 x 65535 does not fit an int.
    const std::size_t pixels = static_cast<std::size_t>(header.format.width) * header.format.height;
    // A lossy frame of 1000 x 1000 needs at least 3907 bytes, a lossless one 125000. Header bytes
    // count too, which only makes the bound more lenient.
    require(pixels <=
                (header.lossless ? jpeg.size() * mostLosslessPixelsPerByte : mostJpegPixels(jpeg.size())),
            "the data is too short for the frame's size");
    return header;
}

} // namespace imaging
