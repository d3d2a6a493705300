/*
 * Reads a whole map file into memory, parses three header lines (magic, size, maximum) and hands
 * the pixels to present(). The header decides the pixel type in readMap(), and readPixels() then
 * fills an image of that type from where the header ended, so the calls on the shared reader must
 * keep this order.
 */
#include "viewer/documents/CPGMDoc.h"

#include "imaging/ByteReader.h"
#include "imaging/Image.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <sstream>

namespace viewer {
namespace {

using namespace imaging;

struct Header {
    bool isText = false;
    bool isColour = false;
    int width = 0;
    int height = 0;
    int maximum = 0;
};

std::string nextHeaderLine(ByteReader& reader) {
    std::string_view line;
    // Comment lines are skipped only ahead of a header line. After the maximum nothing is skipped,
    // so pixel data that begins with the byte of '#' stays whole.
    do
        line = reader.readLine();
    while (line.starts_with('#'));
    return std::string(line);
}

Header readHeader(ByteReader& reader) {
    const std::string magic = nextHeaderLine(reader).substr(0, 2);
    if (magic != "P2" && magic != "P5" && magic != "P6")
        throw ImageError("Unexpected file format");

    Header header{.isText = magic == "P2", .isColour = magic == "P6"};
    // A number that cannot be read leaves 0, which the size check below rejects; an unreadable
    // maximum stays 0 and selects 8 bits.
    std::istringstream(nextHeaderLine(reader)) >> header.width >> header.height;
    std::istringstream(nextHeaderLine(reader)) >> header.maximum;
    if (header.width <= 0 || header.height <= 0)
        throw ImageError("The image has no size");
    return header;
}

template <class Pixel>
std::unique_ptr<Image<Pixel>> readPixels(const Header& header, ByteReader& reader) {
    const std::size_t leastBytesPerPixel = header.isText ? 1 : sizeof(Pixel);
    // Checked before the image is allocated, and by division, so that a huge declared size cannot
    // overflow a product. With 1000 bytes left, 2 per pixel and a width of 100, there are 5 rows,
    // and a height of 6 throws. For text, one byte per pixel is only a lower bound.
    if (reader.remaining() / leastBytesPerPixel / header.width < std::size_t(header.height))
        throw EndOfFile();

    auto image = std::make_unique<Image<Pixel>>();
    image->create(header.width, header.height);
    if (header.isText) {
        image->readText(reader);
        return image;
    }
    image->readRaw(reader);
    // Raw samples have their high byte first: 01 02 means 258. Single bytes pass unchanged, and
    // text returned earlier because its numbers have no byte order.
    for (int row = 0; row < header.height; ++row)
        for (Pixel& pixel : image->writableRow(row))
            for (auto& sample : pixel.channel)
                sample = qFromBigEndian(sample);
    return image;
}

/// Colours of 16 bits can be neither converted for the screen nor windowed.
std::unique_ptr<CImage> highBytesOf(const Image<BGR<uint16>>& wide) {
    auto image = std::make_unique<Image<BGR<uint8>>>();
    image->create(wide.width(), wide.height());
    for (int row = 0; row < wide.height(); ++row) {
        std::ranges::transform(wide.row(row), image->writableRow(row).begin(), [](BGR<uint16> pixel) {
            const auto [red, green, blue] = pixel.channel;
            // The shift ignores the declared maximum: 0xABCD becomes 0xAB, and 1023 becomes 3.
            return BGR<uint8>{uint8(red >> 8), uint8(green >> 8), uint8(blue >> 8)};
        });
    }
    return image;
}

std::unique_ptr<CImage> readMap(ByteReader& reader) {
    const Header header = readHeader(reader);
    const bool wide = header.maximum > std::numeric_limits<uint8>::max();
    if (header.isColour && wide)
        return highBytesOf(*readPixels<BGR<uint16>>(header, reader));
    if (header.isColour)
        return readPixels<BGR<uint8>>(header, reader);
    if (wide)
        return readPixels<Gray<uint16>>(header, reader);
    return readPixels<Gray<uint8>>(header, reader);
}

} // namespace

void CPGMDoc::OnOpenDocument(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImageError("unable to open file " + path.string());
    const QByteArray content = file.readAll();
    // The reader only views the bytes, so content must outlive the parsing.
    ByteReader reader(std::string_view(content.data(), content.size()));
    present(readMap(reader), {});
}

} // namespace viewer
