/*
 * Makes JPEG test data in two ways. losslessRow assembles a tiny stream by hand, whose pixels
 * follow from its bits. JpegSample::generate writes a native DICOM file with a Python script,
 * compresses it with dcmcjpeg and hands it to JpegSample::of, which pairs the compressed items
 * with the samples that dcmdjpeg decodes.
 */
#include "tests/imaging/JpegSample.h"

#include "tests/support/Command.h"
#include "tests/support/Files.h"

#include <cstring>

namespace test {

namespace {

// The waves stay within 0.02 and 0.98 and the noise adds less than 0.02 either way, so the scaled
// pixels fit the given bits. The first two pixels of each frame are set to the lowest and highest
// value, and the frame number shifts the waves so that frames differ.
constexpr const char* makeImage = R"(
import numpy, pydicom, sys
template, output = sys.argv[1:3]
bits, frames, rows, columns = map(int, sys.argv[3:])
frame, row, column = numpy.indices((frames, rows, columns))
waves = 0.5 + 0.48 * numpy.sin(row / 7 + frame) * numpy.cos(column / 5)
pixels = (waves + numpy.random.default_rng(1).uniform(-0.02, 0.02, waves.shape)) * 2**bits
pixels[:, 0, :2] = 0, 2**bits - 1

image = pydicom.dcmread(template)
image.NumberOfFrames, image.Rows, image.Columns = frames, rows, columns
image.BitsAllocated, image.BitsStored, image.HighBit = 8 if bits <= 8 else 16, bits, bits - 1
image.PixelRepresentation = 0
image.PixelData = pixels.astype(f'uint{image.BitsAllocated}').tobytes()
image.save_as(output)
)";

// Adds the sequence delimiter, which pydicom leaves out of PixelData, and writes the samples as
// 32-bit integers to suit Values.
constexpr const char* extractPixelData = R"(
import pydicom, sys
compressed, decoded, items, samples = sys.argv[1:]
open(items, 'wb').write(pydicom.dcmread(compressed).PixelData + b'\xFE\xFF\xDD\xE0\0\0\0\0')
image = pydicom.dcmread(decoded)
image.PixelRepresentation = 0
image.pixel_array.astype('int32').tofile(samples)
)";

} // namespace

std::string losslessRow(char precision, char steps) {
    using namespace std::string_literals;
    const std::string frameHeader = "\xFF\xC3\0\x0B"s + precision + "\0\1\0\4\1\1\x11\0"s;
    // The only code is a single 0 bit, meaning a difference of one extra bit: 1 for +1, 0 for -1.
    // Hence 01 steps up, 00 steps down, and four pixels fill one byte.
    const std::string oneHuffmanCode = "\xFF\xC4\0\x14\0\1"s + std::string(15, '\0') + "\1";
    // The 1 after the component's table selects the predictor that takes the left neighbour.
    const std::string scanHeader = "\xFF\xDA\0\x08\1\1\0\1\0\0"s;
    return "\xFF\xD8"s + frameHeader + oneHuffmanCode + scanHeader + steps + "\xFF\xD9";
}

JpegSample JpegSample::of(const std::string& path) {
    const TemporaryFolder folder;
    outputOf("dcmdjpeg " + path + " " + folder / "decoded");
    runPython(extractPixelData,
              path + " " + folder / "decoded" + " " + folder / "items" + " " + folder / "samples");

    const std::string samples = readFile(folder / "samples");
    JpegSample sample{readFile(folder / "items"), Values(samples.size() / sizeof(int))};
    std::memcpy(sample.expected.data(), samples.data(), samples.size());
    return sample;
}

JpegSample JpegSample::generate(int bitsStored, const std::string& options) {
    const TemporaryFolder folder;
    std::string arguments = pydicomFile("test_files/MR_small.dcm") + " " + folder / "native";
    // The order must match the unpacking of sys.argv[3:] in makeImage.
    for (const int number : {bitsStored, frameCount, height, width})
        (arguments += ' ') += std::to_string(number);
    runPython(makeImage, arguments);
    outputOf("dcmcjpeg " + options + " " + folder / "native" + " " + folder / "compressed");
    return of(folder / "compressed");
}

} // namespace test
