/*
 * Checks the decoding of JPEG frames, alone and inside encapsulated pixel data. The parameterised
 * tests compress generated gray frames with dcmcjpeg, compare the pixels with those of dcmdjpeg,
 * and then damage or shorten the first frame. The other tests use tiny hand-made streams, whose
 * pixels can be worked out from their bits, and a few sample files from pydicom. decode reads one
 * bare stream, whereas decodeAll selects each frame of a sequence in turn.
 */
#include "imaging/MultiFrameSequence.h"
#include "imaging/jpeg/JpegHeader.h"
#include "imaging/jpeg/OpenJpeg.h"
#include "tests/imaging/JpegSample.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <iterator>
#include <tuple>

namespace test {
namespace {

using namespace std::string_literals;

const std::string startOfScan = "\xFF\xDA";

template <class Pixel>
Values decodeAll(const JpegSample& sample, int width, int height) {
    // The same padded, bottom-up image receives each frame, so the decoder has to respect the row
    // layout of its target.
    Image<Pixel> image(paddedBottomUp);
    image.create(width, height);
    MultiFrameSequence frames(bytesOf(sample.items), image);
    Values values;
    for (int index = 0; index < frames.getFrameCount(); ++index) {
        frames.selectFrame(index);
        std::ranges::copy(valuesOf(image), std::back_inserter(values));
    }
    return values;
}

void expectWithin(int tolerance, const Values& actual, const Values& expected) {
    // A failed ASSERT leaves this function, so the loop below cannot index past the end of the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index)
        ASSERT_NEAR(actual[index], expected[index], tolerance) << "sample " << index;
}

template <class Pixel = Gray<uint16>>
Values decode(const std::string& jpeg, int width = JpegSample::width, int height = JpegSample::height) {
    Image<Pixel> image;
    image.create(width, height);
    image.readScanlines(*openJpeg(bytesOf(jpeg)));
    return valuesOf(image);
}

/// A lossless frame of 4 x 3 pixels with these sampling factors, in which every row is a restart interval.
std::string threeRestartedRows(char sampling, const std::string& codedRows) {
    const std::string oneRow = losslessRow(8, 0);
    // Cuts off the last three bytes: the coded row and the end-of-image marker.
    std::string headers = oneRow.substr(0, oneRow.size() - 3);
    // The search text spans the height, width, component count, identifier and sampling factors.
    // Only the height, now 3, and the factors change.
    headers.replace(headers.find("\0\1\0\4\1\1\x11"s), 7, "\0\3\0\4\1\1"s + sampling);
    // A restart interval of four pixels, which is one row, is defined just before the scan.
    return headers.insert(headers.find(startOfScan), "\xFF\xDD\0\4\0\4"s) + codedRows + "\xFF\xD9";
}

// The prediction starts again at 128 after each restart marker. The second row, 0x41, holds the
// pairs 01 00 00 01 and so gives 129, 128, 127, 128.
const std::string threeRows = "\x55\xFF\xD0\x41\xFF\xD1\x05";
const Values threeRowsPixels{129, 130, 131, 132, 129, 128, 127, 128, 127, 126, 127, 128};

// One way of compressing. precision and lossless decide which frame marker to look for and how
// exactly the pixels must match; options go to dcmcjpeg.
struct Process {
    const char* name;
    int precision;
    bool lossless;
    std::string options;
};

class JpegProcess : public testing::TestWithParam<Process> {
protected:
    static JpegSample generate(const std::string& framing = "") {
        return JpegSample::generate(GetParam().precision, GetParam().options + " " + framing);
    }

    /// One frame, ending with its end-of-image marker.
    static std::string firstFrame() {
        const JpegSample sample = generate();
        auto image = noise<Gray<uint16>>(JpegSample::width, JpegSample::height);
        // The span is used after this temporary sequence is gone. That holds for a frame in a
        // single fragment, which is read in place and so points into sample.items.
        const auto bytes = MultiFrameSequence(bytesOf(sample.items), image).frameData(0);
        const std::string jpeg(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Drops whatever follows the marker, such as the byte that pads an item to an even length.
        return jpeg.substr(0, jpeg.rfind("\xFF\xD9") + 2);
    }

    /// Where the precision stands; the height, the width and the components follow it.
    static std::size_t frameHeaderOf(const std::string& jpeg) {
        const auto& process = GetParam();
        // The 4 skips the two bytes of the marker and the two of the segment length. Seen from the
        // result, the marker's second byte is at -3, the length at -2, the height at +1, the width
        // at +3 and the component count at +5.
        return jpeg.find(process.lossless         ? "\xFF\xC3"
                         : process.precision == 8 ? "\xFF\xC0"
                                                  : "\xFF\xC1") +
               4;
    }
};

// One process for each build of libjpeg, and the lossless one at each sample size.
INSTANTIATE_TEST_SUITE_P(,
                         JpegProcess,
                         testing::Values(Process{"Baseline", 8, false, "--encode-baseline"},
                                         Process{"Extended12", 12, false, "--encode-extended"},
                                         Process{"Lossless8", 8, true, "--encode-lossless-sv1"},
                                         Process{"Lossless12", 12, true,
                                                 "--encode-lossless --pseudo-lossless"},
                                         Process{"Lossless16", 16, true, "--encode-lossless-sv1"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(JpegProcess, DecodesAsDcmtkDoesInEveryFraming) {
    const auto decodeRun = GetParam().precision == 8 ? decodeAll<Gray<uint8>> : decodeAll<Gray<uint16>>;
    for (const std::string table : {"--offset-table-create", "--offset-table-empty"})
        for (const std::string fragments : {" --fragment-per-frame", " --fragment-size 1"}) {
            SCOPED_TRACE(table + fragments);
            const JpegSample sample = generate(table + fragments);
            // Lossless frames must match exactly; lossy ones may differ by one, since two decoders
            // can round differently.
            expectWithin(GetParam().lossless ? 0 : 1,
                         decodeRun(sample, JpegSample::width, JpegSample::height), sample.expected);
        }
}

TEST_P(JpegProcess, RefusesAnImageThatTheFrameDoesNotFit) {
    const std::string jpeg = firstFrame();
    constexpr int width = JpegSample::width, height = JpegSample::height;
    ASSERT_EQ(readJpegHeader(bytesOf(jpeg)).format, (FrameFormat{width, height, 1, GetParam().precision}));

    // The last pair swaps the sides, so the number of pixels is right and only the shape is wrong.
    for (const auto& [columns, rows] :
         {std::pair(width - 1, height), {width, height - 1}, {width + 1, height}, {height, width}})
        EXPECT_THROW(decode(jpeg, columns, rows), ImageError) << columns << " x " << rows;
    EXPECT_THROW(decode<BGR<uint16>>(jpeg), ImageError);
    // Samples of more than 8 bits are refused by 8-bit pixels, while 8-bit samples give the same
    // numbers in either type, without scaling.
    if (GetParam().precision > 8)
        EXPECT_THROW(decode<Gray<uint8>>(jpeg), ImageError);
    else
        EXPECT_EQ(decode<Gray<uint8>>(jpeg), decode<Gray<uint16>>(jpeg));
}

TEST_P(JpegProcess, RefusesUnsoundHeadersBeforeDecoding) {
    const std::string jpeg = firstFrame();
    const std::size_t frame = frameHeaderOf(jpeg);
    const std::size_t scan = jpeg.find(startOfScan);
    // Each case overwrites bytes at a position counted from the frame header or the scan. For
    // instance, frame + 1 with F0 00 F0 00 claims 61440 x 61440 pixels, far more than the data can
    // hold, and scan + 5 is the identifier of the scan's first component.
    const std::tuple<std::size_t, std::string, const char*> cases[] = {
        {1, "\xD9", "no start-of-image"},
        {frame - 3, "\xC2", "not baseline"},
        {frame - 3, "\xFE", "before the frame header"},
        {frame - 2, "\0\1"s, "shorter than its own length"},
        {frame, "\x01", "precision"},
        {frame, "\x11", "precision"},
        {frame + 1, "\0\0"s, "empty"},
        {frame + 1, "\xF0\0\xF0\0"s, "too short"},
        {frame + 5, "\x05", "number of components"},
        {scan + 1, "\xC0", "second frame header"},
        {scan + 1, "\xD9", "scan is missing"},
        {scan + 5, "\x07", "unknown or repeated"},
    };
    for (const auto& [position, bytes, complaint] : cases) {
        // Replacing as many bytes as are written keeps the other offsets valid, and each case
        // starts from an undamaged copy.
        const std::string damaged = std::string(jpeg).replace(position, bytes.size(), bytes);
        EXPECT_THAT([&] { openJpeg(bytesOf(damaged)); },
                    testing::ThrowsMessage<ImageError>(testing::HasSubstr(complaint)));
    }
}

TEST_P(JpegProcess, ThrowsTheDecodersFatalError) {
    std::string jpeg = firstFrame();
    // This byte holds the table numbers of the scan's component; 0x33 asks for table 3, which the
    // stream does not define.
    jpeg[jpeg.find(startOfScan) + 6] = '\x33';
    EXPECT_THAT([&] { decode(jpeg); },
                testing::ThrowsMessage<ImageError>(testing::HasSubstr("Huffman table")));
}

TEST_P(JpegProcess, NeedsEveryPixelButNotTheEndMarker) {
    const std::string jpeg = firstFrame();
    const std::size_t endMarker = jpeg.size() - 2;
    EXPECT_EQ(decode(jpeg.substr(0, endMarker)), decode(jpeg));
    // Tries each length up to 400 and then every 37th, to save time. At least two bytes of coded
    // data are missing each time.
    for (std::size_t length = 0; length < endMarker - 1; length += length < 400 ? 1 : 37) {
        EXPECT_THROW(decode(jpeg.substr(0, length)), ImageError) << length;
        // With the marker appended, the stream ends properly but still lacks pixels.
        EXPECT_THROW(decode(jpeg.substr(0, length) + "\xFF\xD9"), ImageError) << length << " and the marker";
    }
}

TEST_P(JpegProcess, CarriesOnSilentlyAfterAWarning) {
    const std::string jpeg = firstFrame();
    // Bytes between two segments make libjpeg warn and skip ahead, and by default it prints such
    // warnings to standard error.
    const std::string withStrayBytes = std::string(jpeg).insert(jpeg.find(startOfScan), "stray");
    testing::internal::CaptureStderr();
    EXPECT_EQ(decode(withStrayBytes), decode(jpeg));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_P(JpegProcess, DecodesOrThrowsWhicheverHeaderByteIsDamaged) {
    const std::string jpeg = firstFrame();
    int refused = 0;
    // The scan header of one component takes 10 bytes, so the last 6 positions damage coded data.
    for (std::size_t position = 0; position < jpeg.find(startOfScan) + 16; ++position)
        for (const char value : {'\x00', '\x0F', '\x11', '\x44', '\xFF'}) {
            std::string damaged = jpeg;
            damaged[position] = value;
            try {
                // Either outcome is accepted, pixels or an ImageError, but another exception or a
                // crash fails the test.
                decode(damaged);
            } catch (const ImageError&) {
                ++refused;
            }
        }
    // Guards against a loop that passes only because hardly any damage was noticed.
    EXPECT_GT(refused, 100);
}

TEST(Jpeg, DecodesLosslessFramesOfEveryPrecision) {
    for (char precision = 2; precision <= 16; ++precision) {
        // The differences +1, -1, -1 and +1.
        const std::string jpeg = losslessRow(precision, 0b01'00'00'01);
        // Without a left neighbour the prediction is half the range. With 2 bits that is 2, so the
        // pixels are 3, 2, 1, 2 and still fit.
        const int middle = 1 << (precision - 1);
        EXPECT_EQ(decode(jpeg, 4, 1), (Values{middle + 1, middle, middle - 1, middle})) << int{precision};
    }
}

TEST(Jpeg, MakesUpNoPixelsForALostRowOrAnUnknownCode) {
    const auto decodeRows = [](const std::string& rows) {
        return decode(threeRestartedRows('\x11', rows), 4, 3);
    };
    EXPECT_EQ(decodeRows(threeRows), threeRowsPixels);
    // The first restart marker is number 1 instead of 0, as if the second row had been lost.
    EXPECT_THROW(decodeRows("\x55\xFF\xD1\x41\xFF\xD2\x41"), ImageError);
    // The third row starts with a 1 bit, which begins no code in the table. The zeros after it
    // supply enough bits, so a shortage of data is not what gets refused.
    EXPECT_THROW(decodeRows("\x55\xFF\xD0\x41\xFF\xD1\x80\0\0\0\0"s), ImageError);
}

TEST(Jpeg, TheSamplingFactorsOfALoneComponentMakeNoDifference) {
    // The factors are 2 x 2, 2 x 1 and 1 x 4.
    for (const char sampling : {'\x22', '\x21', '\x14'})
        EXPECT_EQ(decode(threeRestartedRows(sampling, threeRows), 4, 3), threeRowsPixels) << int{sampling};
}

TEST(Jpeg, NeverConvertsTheColoursOfALosslessFrame) {
    // One YCbCr pixel of 12 bits, each of whose samples is 2048 + 32767.
    const std::string jfif = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0"s;
    const std::string frameHeader = "\xFF\xC3\0\x11\x0C\0\1\0\1\3\1\x11\0\2\x11\0\3\x11\0"s;
    // The only code, a 0 bit, announces 15 extra bits.
    const std::string oneHuffmanCode = "\xFF\xC4\0\x14\0\1"s + std::string(15, '\0') + "\x0F";
    // Each sample is a 0 bit and fifteen 1 bits, thus 7F FF, and the zero after each FF is the
    // stuffing that keeps it from being read as a marker.
    const std::string scan = "\xFF\xDA\0\x0C\3\1\0\2\0\3\0\1\0\0\x7F\xFF\0\x7F\xFF\0\x7F\xFF\0\xFF\xD9"s;
    EXPECT_EQ(decode<BGR<uint16>>(jfif + frameHeader + oneHuffmanCode + scan, 1, 1), Values(3, 2048 + 32767));
}

TEST(Jpeg, RefusesComponentsWithOneIdentifier) {
    // The first and third components are both numbered 1. The stream ends with the frame header,
    // so the refusal has to come from there.
    const std::string jpeg = "\xFF\xD8\xFF\xC1\0\x11\x0C\0\1\0\1\3\1\x11\0\2\x11\0\1\x11\0"s;
    EXPECT_THAT([&] { openJpeg(bytesOf(jpeg)); },
                testing::ThrowsMessage<ImageError>(testing::HasSubstr("one identifier")));
}

TEST(Jpeg, DecodesFramesOfOtherEncodersAndInColour) {
    const auto extended = JpegSample::of(pydicomFile("test_files/JPGExtended.dcm"));
    expectWithin(1, decodeAll<Gray<uint16>>(extended, 256, 1024), extended.expected);
    const auto lossless = JpegSample::of(pydicomFile("test_files/SC_rgb_jpeg_gdcm.dcm"));
    expectWithin(0, decodeAll<BGR<uint8>>(lossless, 100, 100), lossless.expected);
    const auto baseline = JpegSample::of(pydicomFile("test_files/SC_rgb_jpeg_dcmtk.dcm"));
    // The lossy colour file gets a wider tolerance than the gray one.
    expectWithin(2, decodeAll<BGR<uint8>>(baseline, 100, 100), baseline.expected);
}

} // namespace
} // namespace test
