/*
 * Checks the reading and writing of DICOM files against bytes laid out by hand and against DCMTK's
 * dcmdump, so that an error made alike in reader and writer still shows. `fileOf` composes a file
 * up to the end of its meta group and appends a data set; `read` puts such bytes at `path` and
 * reads them back. The tests that expect failures also compare the pool or the file with its state
 * before.
 */
#include "dicom/object/DFileContext.h"
#include "tests/dicom/object/SampleLibraryTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/support/Command.h"

namespace dicom {
namespace {

using test::bytes, test::failsWith;
using testing::AllOf, testing::Field, testing::HasSubstr, testing::Throws;

class FileContext : public test::SampleLibraryTest {
protected:
    /// A file of instance 1.22 whose meta group claims a wrong length.
    std::string fileOf(std::string syntax, const std::string& rest) const {
        // Pads to even length with a zero byte: the implicit syntax UID has 17 characters and
        // takes 18.
        syntax.resize(syntax.size() + syntax.size() % 2);
        // The length field claims 1, so a reader must find the end of the group by its tags. The
        // class UID's length is fixed at 1A, so `sampleClassUID` must have 26 characters. With the
        // implicit UID and no rest the file has 242 bytes (0xF2).
        return std::string(128, 'x') + bytes("'DICM'  02 00 00 00 'UL' 04 00 01 00 00 00") +
               bytes("02 00 01 00 'OB' 00 00 02 00 00 00 00 01  02 00 02 00 'UI' 1A 00") +
               sampleClassUID.text + bytes("02 00 03 00 'UI' 04 00 '1.22'  02 00 10 00 'UI'") +
               static_cast<char>(syntax.size()) + '\0' + syntax + bytes("02 00 12 00 'UI' 04 00 '1.33'") +
               rest;
    }

    std::shared_ptr<test::sample::Image> read(const std::string& content) const {
        test::writeFile(path, content);
        return asImage(DFileContext(path, platform::Links::Follow).read());
    }

    const std::string path = folder / "image";
    const std::string implicitUID{ImplicitVRLittleEndian::uid};
};

TEST_F(FileContext, WritesTheMetaGroupWithItsLength) {
    application.ownAETitle = "KELVANE1";
    DFileContext(path, platform::Links::Follow).write(*newImage("1.2.3." + std::string(34, '4')));

    const std::string file = test::readFile(path);
    // The group length counts from offset 144. The elements after it take 14 + 34 + 48 + 26 + 18 +
    // 22 + 16 = 178 bytes (B2), so the data set starts at 144 + 178 = 322.
    EXPECT_EQ(file.substr(0, 144),
              std::string(128, '\0') + bytes("'DICM' 02 00 00 00 'UL' 04 00 B2 00 00 00"));
    EXPECT_EQ(file.substr(322, 4), bytes("08 00 16 00"));

    const std::string dump = test::outputOf("dcmdump " + path);
    for (const char* line :
         {"(0002,0000) UL 178", "(0002,0001) OB 00\\01", "=LittleEndianImplicit", "[1.2.840.69]",
          "[QUARNEX_KTB_13]", "(0002,0016) AE [KELVANE1]", "(0010,0010) PN [Doe]"})
        EXPECT_THAT(dump, HasSubstr(line));
}

TEST_F(FileContext, AnIndependentReaderUnderstandsEachSyntax) {
    for (const TransferSyntax* syntax : allTransferSyntaxes) {
        const auto image = newImage("1.22");
        image->setPixelSpacing({"0.5", "0.25"});
        image->setPixelData({{0x0102, 0x0304}});
        // Encapsulated pixel data in words: an empty first item for the offset table, an item with
        // the 2 bytes FF D8, and the sequence delimiter.
        if (syntax->rawPixelData)
            image->setPixelData(
                {{0xFFFE, 0xE000, 0, 0, 0xFFFE, 0xE000, 2, 0, 0xD8FF, 0xFFFE, 0xE0DD, 0, 0}, syntax});
        test::writeFile(path, fileOf(std::string(syntax->uid), test::encode(*image, *syntax)));

        // The option is needed because `fileOf` claims a wrong group length.
        const std::string dump = test::outputOf("dcmdump --ignore-meta-length " + path);
        EXPECT_THAT(dump, HasSubstr("DS [0.5\\0.25]")) << syntax->uid;
        EXPECT_THAT(dump, HasSubstr(syntax->rawPixelData ? "pi ff\\d8" : "OW 0102\\0304")) << syntax->uid;

        // The argument is evaluated first, so `read` has returned before `write` starts on the
        // same path. The new file is implicit little endian, unless the pixel data is encapsulated
        // and keeps its syntax.
        DFileContext(path, platform::Links::Follow)
            .write(*DFileContext(path, platform::Links::Follow).read());
        EXPECT_THAT(test::outputOf("dcmdump -Un " + path),
                    HasSubstr("[" + (syntax->rawPixelData ? std::string(syntax->uid) : implicitUID) + "]"));
    }
}

TEST_F(FileContext, TheMetaGroupEndsAtTheFirstTagOutsideIt) {
    const std::string unknownMetaElement = bytes("02 00 00 02 'SH' 02 00 'XY'");
    // The meta group is little endian whatever the data set uses. Read that way, the big endian
    // tag 00 10 is group 1000, which must end the meta group just as 0010 does.
    const std::pair<std::string_view, const char*> cases[] = {
        {ImplicitVRLittleEndian::uid, "10 00 00 00 04 00 00 00 0C 00 00 00  10 00 10 00 04 00 00 00 'Roe '"},
        {ExplicitVRBigEndian::uid, "00 10 00 00 'UL' 00 04 00 00 00 0C  00 10 00 10 'PN' 00 04 'Roe '"},
        {ExplicitVRBigEndian::uid, "00 10 00 10 'PN' 00 04 'Roe '"},
    };
    for (const auto& [syntax, dataSet] : cases)
        for (const std::string& extra : {std::string(), unknownMetaElement})
            EXPECT_EQ(read(fileOf(std::string(syntax), extra + bytes(dataSet)))->getPatientsName().text,
                      "Roe");
}

TEST_F(FileContext, AFailedReadTellsItsCauseAndLeavesThePoolAsItWas) {
    // Shares its UID with the file, so a failed read that left its own instance in the pool, or
    // took this one out, would show.
    const auto held = newImage("1.22");
    const std::uint64_t usedByHeld = pool.used();
    const std::string good = fileOf(implicitUID, "");
    // `good` ends at 0xF2 = 242, where an appended element starts; its value follows the 8-byte
    // header at 0xFA. Dropping the last 12 bytes removes exactly the element (0002,0012). The last
    // case claims 0x80000000 bytes of pixel data and has 800.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200, 'x'), path + ": file format is not DICOM compliant"},
        {good.substr(0, good.size() - 12),
         "Data Element Type Protocol not met: the file ends before its meta group ends "
         "[(0002,0012) ImplementationClassUID]"},
        {"", "the file is empty"},
        {good + bytes("09 00 01 10 04 00 00 00"), "DStream Read Error: read failed at position 0x000000FA: "
                                                  "the file ends inside the value of the element "
                                                  "at offset 0x000000F2 [(0009,1001)]"},
        {good + bytes("09 00 01 10 04 00"),
         "the file ends inside an element at offset 0x000000F2, or holds 6 bytes after its last element "
         "that make no element"},
        {good + "AAAAA",
         "the file ends inside an element at offset 0x000000F2, or holds 5 bytes after its last element "
         "that make no element"},
        {std::string(good).replace(good.find("9999"), 4, "8888"), "Unknown SOP Class UID"},
        {fileOf("1.2.840.10008.1.2.5", ""), "Transfer Syntax not recognized"},
        {fileOf(implicitUID, bytes("02 00 10 00 'UI' 14 00 '1.2.840.10008.1.2.2' 00")),
         "Data Element Type Protocol not met:out of order or repeated [(0002,0010) TransferSyntaxUID]"},
        {good + bytes("E0 7F 10 00 00 00 00 80") + std::string(800, 'x'),
         "DStream Read Error: read failed at position 0x000000FA: the file ends inside the value of the "
         "element "
         "at offset 0x000000F2 [(7FE0,0010) PixelData]"},
    };
    // Zero bytes after the last element pad the file, as on a disc.
    EXPECT_EQ(read(good + std::string(10, '\0'))->getSOPInstanceUID().text, "1.22");

    for (const auto& [content, cause] : cases) {
        test::writeFile(path, content);
        EXPECT_THAT([&] { DFileContext(path, platform::Links::Follow).read(); },
                    failsWith("DFileContext: error reading file"));
        EXPECT_THAT([&] { DFileContext(path, platform::Links::Follow).read(); },
                    Throws<DFileException>(
                        AllOf(Field(&DFileException::fileName, path), Field(&DFileException::cause, cause))));
        EXPECT_EQ(pool.get("1.22"), held);
        EXPECT_EQ(pool.used(), usedByHeld);
    }
}

TEST_F(FileContext, AFailedWriteLeavesTheEarlierFile) {
    test::writeFile(path, "earlier");
    // One image names a class that is not its own, the other object is of the verification class,
    // whose data set is empty; neither can be written.
    const auto mislabelled = newImage("1.22");
    mislabelled->setSOPClassUID("1.2.840.10008.1.1");
    const auto withoutSOPCommon = application.registry.prototypeOf("1.2.840.10008.1.1").create();

    for (const SOP* object : std::initializer_list<const SOP*>{mislabelled.get(), withoutSOPCommon.get()}) {
        EXPECT_THAT([&] { DFileContext(path, platform::Links::Follow).write(*object); },
                    failsWith("DFileContext: error writing file"));
        EXPECT_EQ(test::readFile(path), "earlier");
    }
}

} // namespace
} // namespace dicom
