/*
 * Writes small DICOM images with chosen attributes, opens them in the workbench and checks the
 * picture, the stored values or the failure that comes of it. Pictures are compared with a
 * reference rendering of the same file, within a tolerance. For files that cannot be opened, the
 * expected message is registered before openFile, which brings it up, and the log is read
 * afterwards. Series opened within a test stay open, so a loop over cases counts up the series
 * index.
 */
#include "dicom/core/Log.h"
#include "tests/support/Command.h"
#include "tests/viewer/support/DicomImages.h"
#include "tests/viewer/support/Workbench.h"

#include <gmock/gmock.h>

namespace viewer {
namespace {

using test::DicomImage;
using test::looksLike;
using DicomDocument = test::Workbench;

struct Rendering {
    const char* name;
    DicomImage image;
    // The option +Wi 1 takes the first window in the file, and +Wm one computed from the smallest
    // and largest values.
    const char* referenceOptions;
    /// The two windows differ by up to two steps of stored value, which a narrow one makes several shades.
    int tolerance = 2;
};

// Gives a line of Python for the image's script. The arguments are pasted in as text, so "[1450,
// 200]" yields two values, and the closing newline lets another statement follow.
std::string window(const std::string& centre, const std::string& width) {
    return "image.WindowCenter, image.WindowWidth = " + centre + ", " + width + "\n";
}

const std::string lowIsWhite = "image.PhotometricInterpretation = 'MONOCHROME1'\n";

// In OtherBitsAroundTheValue the twelve bits of the value lie in bits 2 to 13, and 0x4003 sets
// bits 0, 1 and 14 around them: a stored -1 becomes 0xFFF, then 0x3FFC, then 0x7FFF. Unless the
// extra bits are masked off, the picture changes. NoWindow and WindowOfNoWidth share the +Wm
// reference, since a width of 0 counts as no window.
const Rendering renderings[] = {
    {"SignedWithIntercept",
     {.bitsStored = 14,
      .smallest = -2000,
      .largest = 3000,
      .changes = window("40", "1400") + "image.RescaleIntercept = -1024"},
     "+Wi 1"},
    {"FractionalSlope",
     {.modality = "CR",
      .changes = window("400.5", "700") +
                 "image.update(dict(RescaleIntercept=-100, RescaleSlope=0.25, RescaleType='US'))"},
     "+Wi 1"},
    {"NegativeSlope", {.changes = window("-1000", "3000") + "image.RescaleSlope = -2"}, "+Wi 1"},
    {"CtInAnotherUnit", {.changes = window("300", "900") + "image.RescaleType = 'US'"}, "+Wi 1"},
    {"MrWithSlope",
     {.modality = "MR",
      .changes = window("8000", "14000") + "image.RescaleIntercept, image.RescaleSlope = -200, 4"},
     "+Wi 1"},
    {"UnsignedWithTwoWindows", {.modality = "MR", .changes = window("[1450, 200]", "[1790, 443]")}, "+Wi 1"},
    {"UnsignedBeyond32767",
     {.modality = "MR", .bitsStored = 16, .changes = window("45000", "40000")},
     "+Wi 1"},
    {"OtherBitsAroundTheValue",
     {.smallest = -2048,
      .largest = 2047,
      .changes = window("0", "3000") + "image.HighBit = 13\npixels = (pixels & 0xFFF) << 2 | 0x4003"},
     "+Wi 1"},
    {"LowIsWhite",
     {.modality = "CR", .bitsStored = 10, .changes = window("550", "1024") + lowIsWhite},
     "+Wi 1"},
    {"NoWindow", {.bitsStored = 16, .smallest = -1500, .largest = 900}, "+Wm"},
    {"WindowOfNoWidth", {.modality = "MR", .smallest = 300, .changes = window("0", "0")}, "+Wm"},
    {"PlainBytes", {.modality = "OT", .bitsStored = 8, .smallest = 40, .largest = 200}, "", 0},
    {"BytesLowIsWhite", {.modality = "OT", .bitsStored = 8, .changes = lowIsWhite}, "", 1},
    {"BytesWithWindow", {.modality = "OT", .bitsStored = 8, .changes = window("100", "180")}, "+Wi 1", 3},
    {"SignedBytes", {.modality = "OT", .bitsStored = 8, .smallest = -128, .largest = 127}, "+Wm"},
    {"BigEndian", {.modality = "MR", .conversion = "dcmconv +tb"}, "+Wm"},
    {"SignedLosslessJpeg",
     {.bitsStored = 16, .smallest = -2000, .largest = 2000, .conversion = "dcmcjpeg"},
     "+Wm"},
    {"TwelveBitJpeg",
     {.modality = "CR", .changes = window("2000", "3000") + lowIsWhite, .conversion = "dcmcjpeg +ee"},
     "+Wi 1"},
};

class DicomPicture : public test::Workbench, public testing::WithParamInterface<Rendering> {};

TEST_P(DicomPicture, OnScreenIsWhatAnIndependentRendererMakes) {
    const std::string path = GetParam().image.writeTo(folder / "image");
    openFile(path);
    EXPECT_TRUE(looksLike(imageOnScreen(), test::referenceRendering(path, GetParam().referenceOptions),
                          GetParam().tolerance));
}

// The name field becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, DicomPicture, testing::ValuesIn(renderings), [](const auto& info) {
    return info.param.name;
});

TEST_F(DicomDocument, ADraggedWindowOnARealCtFollowsTheStoredValues) {
    const std::string path = test::pydicomFile("test_files/CT_small.dcm");
    openFile(path);
    EXPECT_EQ(document().sourceValue({1, 0}), 180);

    document().setWindowLevel(1000, 500);
    // Dragging 64 to the left raises the centre from 1000 to 1064, and 100 upwards widens 500 to
    // 600. The reference works in rescaled values, where this file's intercept of -1024 turns 1064
    // into 40.
    test::drag(viewport(), Qt::RightButton, {500, 500}, {436, 400});
    EXPECT_TRUE(looksLike(imageOnScreen(), test::referenceRendering(path, "+Ww 40 600"), 2));
}

TEST_F(DicomDocument, TruncatesTheFilesWindowAndCompletesHalfOfOne) {
    // Fractions are cut off towards zero, so -40.9 gives -40. A width without a centre gets the
    // centre 32767. A centre of 1E300 stops at 1 << 28, and a width of 0.3 becomes 1, not 0.
    const std::pair<std::string, Window> cases[] = {
        {window("-40.9", "400.9"), {-40, 400}},
        {"image.WindowWidth = 400", {32767, 400}},
        {window("'1E300'", "0.3"), {1 << 28, 1}},
    };
    for (int series = 0; const auto& [changes, expected] : cases) {
        openFile(DicomImage{.changes = changes}.writeTo(folder / "image"));
        EXPECT_EQ(document(series++).window(), expected) << changes;
    }
}

TEST_F(DicomDocument, OnlyAnUnsignedLossySampleBeyondItsBitsIsLimitedToThem) {
    // 1024 needs eleven bits, one more than the changed header admits. The unsigned lossy sample
    // is limited to 1023; in the other two cases the low ten bits are taken, and those of 1024 are
    // 0.
    const struct {
        const char* conversion;
        int pixelRepresentation;
        int value;
    } cases[] = {{"dcmcjpeg +ee +bt", 0, 1023}, {"dcmcjpeg +ee +bt", 1, 0}, {"dcmcjpeg", 0, 0}};
    for (int series = 0; const auto& [conversion, pixelRepresentation, value] : cases) {
        const std::string path =
            DicomImage{.modality = "CR", .changes = "pixels[:, :16] = 1024", .conversion = conversion}
                .writeTo(folder / "image");
        // The header changes after the compression, so the compressed samples keep the 1024 that
        // ten bits have no room for.
        test::outputOf("dcmodify -m BitsStored=10 -m HighBit=9 -m PixelRepresentation=" +
                       std::to_string(pixelRepresentation) + " " + path);
        openFile(path);
        EXPECT_EQ(document(series++).sourceValue({4, 4}), value) << conversion << ' ' << pixelRepresentation;
    }
}

TEST_F(DicomDocument, AFileThatCannotBeShownSaysWhyAndHarmsNoOpenSeries) {
    const std::string good =
        DicomImage{.modality = "XA", .frames = 2, .conversion = "dcmcjpeg"}.writeTo(folder / "good");
    openFile(good);
    const QImage before = onScreen();

    // Replaces the first occurrence of some bytes by as many others, so that lengths and offsets
    // in the file still hold. Bytes that do not occur make find return npos and replace throw,
    // which fails the test instead of leaving the file unaltered.
    const auto changed = [&](const std::string& name, std::string from, const std::string& to) {
        std::string content = test::readFile(good);
        test::writeFile(folder / name, content.replace(content.find(from), from.size(), to));
        return folder / name;
    };
    const auto made = [&](const std::string& name, const DicomImage& image) {
        return image.writeTo(folder / name);
    };
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes inside the literals. "IS\2\0" stands apart from "2 "
    // because \02 would be read as one octal escape. The bytes 3D 00 are 61 in little endian and
    // become 65535, more than the data can fill.
    const std::pair<std::string, std::string> cases[] = {
        {test::pydicomFile("test_files/SC_rgb_small_odd.dcm"), "non-MONOCHROME images not supported!"},
        {test::pydicomFile("test_files/MR_truncated.dcm"), "error reading file"},
        {test::pydicomFile("test_files/dicomdirtests/DICOMDIR"), "no image"},
        {folder / "missing", "error reading file"},
        {changed("unsigned", "DICM", "DICN"), "error reading file"},
        {changed("corrupt", "\xFF\xC3", "\xFF\xC7"), "JPEG"},
        {changed("taller", "US\2\0\x3D\0"s, "US\2\0\xFF\xFF"s), "too short"},
        {made("huge", {.changes = "image.Rows = image.Columns = 65535"}), "too short"},
        {made("cut", {.modality = "XA", .frames = 3, .changes = "image.NumberOfFrames = 4"}), "too short"},
        {made("cutMr", {.modality = "MR", .frames = 3, .changes = "image.NumberOfFrames = 4"}), "too short"},
        {changed("cutJpeg", "IS\2\0"s + "2 ", "IS\2\0"s + "3 "), "too short"},
        {made("empty", {.changes = "image.Rows = 0"}), "no size"},
        {made("deep", {.changes = "image.BitsAllocated = 32"}), "8 or 16 bits"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        dialogs.expectMessage(message);
        openFile(path);
        // The message serves as a regular expression here, so an entry with characters such as
        // brackets would need them escaped.
        EXPECT_THAT(dicom::logLines().back(), testing::ContainsRegex("^Exception caught: .*" + message));
    }
    EXPECT_EQ(frame.series().size(), 1u);
    EXPECT_TRUE(looksLike(onScreen(), before));
}

TEST_F(DicomDocument, AFailureNamesTheFileAndItsCause) {
    const auto made = [&](const std::string& name, const std::string& changes) {
        return DicomImage{.changes = changes}.writeTo(folder / name);
    };
    const std::pair<std::string, std::string> cases[] = {
        {folder / "missing", "Cannot open file: " + folder / "missing" + ": No such file or directory"},
        {test::pydicomFile("test_files/MR_small_jp2klossless.dcm"),
         "Transfer Syntax not recognized: 1.2.840.10008.1.2.4.90 (JPEG 2000 Image Compression (Lossless "
         "Only)) is "
         "not supported"},
        {test::pydicomFile("test_files/rtplan.dcm"),
         "Unknown SOP Class UID: 1.2.840.10008.5.1.4.1.1.481.5 (RT Plan Storage) is not supported"},
        {made("private", "image.SOPClassUID = '1.2.3.4'"), "Unknown SOP Class UID: 1.2.3.4 is not supported"},
        {made("incomplete", "del image.Columns"), "Data Element Type Protocol not met [(0028,0011) Columns]"},
    };
    const auto isFailure = [](const std::string& line) { return line.starts_with("Exception caught: "); };
    for (const auto& [path, cause] : cases) {
        // The message puts path and cause on lines of their own, whereas the log has both in one
        // line, cause first.
        dialogs.expectMessage(
            std::string("DFileContext: error reading file\n\n").append(path).append("\n").append(cause));
        // The log keeps the lines of earlier cases, so the count starts from its length before
        // this file.
        const std::size_t before = dicom::logLines().size();
        openFile(path);
        // Standard error has one line, which names the file too.
        const std::vector<std::string> lines = dicom::logLines();
        EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(), isFailure),
                  1);
        EXPECT_EQ(lines.back(),
                  "Exception caught: DFileContext: error reading file: " + cause + "; file " + path);
    }
    dialogs.expectMessage("The image has no size\n\n" + folder / "empty");
    openFile(made("empty", "image.Rows = 0"));
}

} // namespace
} // namespace viewer
