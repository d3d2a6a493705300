// Files that other programs wrote, and what another reader finds in our copies of them.

#include "dicom/iod/modules/AbstractImagePixelMod.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/support/Command.h"

namespace {

using namespace dicom;
using namespace test;
namespace fs = std::filesystem;

using Files = std::vector<std::string>;

/// Each line of the list names an original, its copy, and the tags that their class holds.
constexpr const char* listDifferences = R"(
import numpy, pydicom, sys

def valueOf(dataSet, tag):
    if tag not in dataSet or dataSet[tag].is_empty:
        return None
    element = dataSet[tag]
    if element.VR == 'OW' and not dataSet.is_little_endian:
        return numpy.frombuffer(element.value, '>u2').astype('<u2').tobytes()
    if element.VR == 'CS' and element.VM > 1:
        return [code.strip() for code in element.value]
    return element.value

def compare(name, original, copy, tags):
    for tag in tags:
        before, after = valueOf(original, tag), valueOf(copy, tag)
        if isinstance(before, pydicom.Sequence) and after and len(before) == len(after):
            for originalItem, copiedItem in zip(before, after):
                compare(name, originalItem, copiedItem, {0x00081150, 0x00081155, *copiedItem.keys()})
        elif before != after:
            print(name, pydicom.tag.Tag(tag), repr(before)[:60], repr(after)[:60])

for line in open(sys.argv[1]):
    name, copyName, *tags = line.split()
    original, copy = pydicom.dcmread(name), pydicom.dcmread(copyName)
    compare(name, original, copy, {*map(int, tags), *copy.keys()})
    syntax = original.file_meta.TransferSyntaxUID
    if copy.file_meta.TransferSyntaxUID != (syntax if syntax.is_compressed else '1.2.840.10008.1.2'):
        print(name, copy.file_meta.TransferSyntaxUID)
)";

Files testFiles(std::initializer_list<std::string> names, const std::string& folder = "test_files/") {
    Files files;
    for (const std::string& name : names)
        files.push_back(pydicomFile(folder + name + ".dcm"));
    return files;
}

// The words are copied out within the statement, before the image that was read for them is
// destroyed. The cast throws for an image without the pixel module.
std::vector<std::uint16_t> pixelsOf(const std::string& file) {
    return dynamic_cast<const AbstractImagePixelMod&>(*DFileContext(file, platform::Links::Follow).read())
        .getPixelData()
        .words;
}

class ForeignFiles : public LibraryTest {
protected:
    // Reads each file and writes a copy, compares the pixels with our own reader, and leaves the
    // other values to pydicom. One run of the script at the end checks the whole list.
    void expectFaithfulCopies(const Files& files) {
        std::string list;
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            // `file` refers into `files`, so the difference of the addresses is its index, and the
            // copies are called copy0, copy1 and so on. With a loop over values instead of
            // references this would break.
            const std::string copy = folder / concatNumber("copy", &file - files.data());
            const auto image = DFileContext(file, platform::Links::Follow).read();
            DFileContext(copy, platform::Links::Follow).write(*image);
            EXPECT_EQ(pixelsOf(copy), pixelsOf(file));

            // The script splits the line at white space, so neither path may contain any.
            list += file + " " + copy;
            // The script compares the tags listed here and those that the copy holds. So it finds
            // a value that was lost or changed and also one that the copy invents. An attribute
            // outside the table may be missing from the copy. A tag is passed as one number:
            // (0010,0010) becomes 1048592.
            for (const auto& row : image->content().table().rows())
                list += concatNumber(" ", row.attribute->tag.group << 16 | row.attribute->tag.element);
            list += '\n';
        }
        writeFile(folder / "list", list);
        // The script prints a line for each difference, so no output means a faithful copy.
        EXPECT_EQ(runPython(listDifferences, folder / "list"), "");
    }
};

TEST_F(ForeignFiles, KeepTheirValuesAndPlainPixels) {
    // Whichever uncompressed syntax a file came in, the script expects its copy in implicit VR
    // little endian, 1.2.840.10008.1.2.
    expectFaithfulCopies(testFiles({"CT_small", "MR_small", "MR_small_implicit", "MR_small_bigendian",
                                    "MR_small_expb", "MR_small_padded", "SC_rgb_small_odd",
                                    "SC_rgb_jpeg_dcmd", "SC_ybr_full_422_uncompressed"}));
}

TEST_F(ForeignFiles, KeepTheirFragmentsAndTheirSyntax) {
    // For compressed files the script demands the transfer syntax of the original, since the
    // fragments are carried over as they are.
    expectFaithfulCopies(testFiles({"JPEG-lossy", "JPGExtended", "SC_jpeg_no_color_transform",
                                    "SC_rgb_dcmtk_+eb+cy+n1", "SC_rgb_jpeg_app14_dcmd", "SC_rgb_jpeg_dcmtk",
                                    "SC_rgb_jpeg_gdcm", "SC_rgb_jpeg_lossy_gdcm", "SC_rgb_small_odd_jpeg"}));
}

TEST_F(ForeignFiles, KeepTheirNamesInAnyCharacterSet) {
    expectFaithfulCopies(testFiles({"chrArab", "chrFren", "chrFrenMulti", "chrGerm", "chrGreek", "chrH31",
                                    "chrH32", "chrHbrw", "chrI2", "chrRuss", "chrX1", "chrX2"},
                                   "charset_files/"));
}

TEST_F(ForeignFiles, OfADiscKeepTheirValues) {
    Files files;
    // Only the folders of the patients are searched, so the DICOMDIR files beside them do not get
    // into the list.
    for (const std::string patient : {"77654033", "98892001", "98892003"})
        for (const auto& entry :
             fs::recursive_directory_iterator(pydicomFile("test_files/dicomdirtests/" + patient)))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // The same number of images as the directory of this disc lists. It guards against a
    // comparison of too few files.
    ASSERT_EQ(files.size(), 31);
    expectFaithfulCopies(files);
}

TEST_F(ForeignFiles, GiveTheSamePixelsInEachUncompressedSyntax) {
    const Files files = testFiles({"MR_small", "MR_small_implicit", "MR_small_bigendian"});
    const auto pixels = pixelsOf(files[0]);
    ASSERT_EQ(pixels.size(), 64 * 64);
    // A fixed value from the image. Without it the three files could agree on pixels that were all
    // read wrongly in the same way.
    EXPECT_EQ(pixels[0], 905);
    EXPECT_EQ(pixelsOf(files[1]), pixels);
    EXPECT_EQ(pixelsOf(files[2]), pixels);
}

TEST_F(ForeignFiles, AreRefusedForAReasonThatIsLogged) {
    const std::pair<const char*, const char*> refusals[] = {
        {"test_files/MR_truncated.dcm", "DStream Read Error"},
        {"test_files/MR_small_RLE.dcm", "Transfer Syntax not recognized"},
        // It has a StudyDate but no StudyID.
        {"charset_files/chrJapMulti.dcm", "Data Element Type Protocol not met"},
    };
    for (const auto& [name, reason] : refusals) {
        DFileContext file(pydicomFile(name), platform::Links::Follow);
        // The message is the general one for reading. What went wrong is in `cause`, of which the
        // table gives only a characteristic part.
        EXPECT_THAT([&] { file.read(); },
                    testing::Throws<DFileException>(testing::AllOf(
                        testing::Field(&DFileException::message, "DFileContext: error reading file"),
                        testing::Field(&DFileException::cause, testing::HasSubstr(reason)))));
    }
}

TEST_F(ForeignFiles, AreRefusedWhereverTheyAreCutShortWithinTheImage) {
    for (const std::string& file : testFiles({"CT_small", "JPGExtended"})) {
        const std::string whole = readFile(file);
        // Finds the element (0028,0002) by its tag and VR in explicit little endian. The length 6
        // is given because the text contains zero bytes, at which a plain literal would end.
        const std::size_t imageStart = whole.find(std::string("\x28\0\x02\0US", 6));
        // What follows the pixels of the first file is padding, which is never read.
        const std::size_t imageEnd = std::min(whole.rfind("\xFC\xFF\xFC\xFFOB"), whole.size());
        // If the first search found nothing, its result is the largest possible number and the
        // test stops here, instead of passing without a single cut.
        ASSERT_LT(imageStart, imageEnd);

        // The step is odd while elements have even lengths, so cuts fall at odd and even places,
        // in headers and in values. The condition keeps `size` above `imageStart` after the
        // subtraction, so the unsigned number cannot wrap.
        for (std::size_t size = imageEnd - 1; size > imageStart + 37; size -= 37) {
            writeFile(folder / "cut", whole.substr(0, size));
            ASSERT_THROW(DFileContext(folder / "cut", platform::Links::Follow).read(), DException)
                << file << " at " << size;
        }
    }
}

} // namespace
