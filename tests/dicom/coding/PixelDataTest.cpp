/*
 * Checks how pixel data is read, kept and written, both as plain words and as compressed fragments
 * that stay in the syntax they came in. Most tests decode a hand-written element and then encode
 * the object again or inspect its words, rawSyntax and passedOver. A stream that does not know its
 * length stands in for a network peer, to check how memory grows when the claimed length cannot be
 * verified beforehand.
 */
#include "dicom/core/DStreamBuffer.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleIOD.h"

namespace dicom {
namespace {

using test::bytes, test::decode, test::encode;
using test::sample::Values;
using testing::ElementsAre;

// The fragment has an odd length, and holds what looks like the delimiter.
const std::string encapsulated = bytes("E0 7F 10 00 'OB' 00 00 FF FF FF FF  FE FF 00 E0 00 00 00 00"
                                       "FE FF 00 E0 09 00 00 00  FE FF DD E0 00 00 00 00 07"
                                       "FE FF DD E0 00 00 00 00");

/// Like a network message before its last fragment, it cannot tell how much is to come, only whether
/// anything is.
class UnboundedStream : public DStreamBase {
public:
    explicit UnboundedStream(std::string_view content)
        : DStreamBase(StreamMode::Input), source_(std::as_bytes(std::span(content))) {}

    bool atEnd() override { return source_.atEnd(); }

private:
    // Passes the request on to the buffer, which fails when the bytes run out; that is how a false
    // length shows on this stream.
    void readBytes(std::span<std::byte> target) override { source_.read(target.data(), target.size()); }
    void writeBytes(std::span<const std::byte>) override {}

    DStreamBuffer source_;
};

// Every case yields the words 0x0201 and 0x0003. In big endian, OW bytes are swapped within each
// word but OB bytes are not, so 02 01 and 01 02 give the same word. An odd length of 3 is
// completed with a zero byte.
TEST(PixelData, PlainWordsArriveInTheMachinesOrder) {
    const std::pair<const TransferSyntax&, const char*> cases[] = {
        {ImplicitVRLittleEndian::syntax, "E0 7F 10 00 04 00 00 00  01 02 03 00"},
        {ImplicitVRLittleEndian::syntax, "E0 7F 10 00 03 00 00 00  01 02 03"},
        {ExplicitVRLittleEndian::syntax, "E0 7F 10 00 'OW' 00 00 04 00 00 00  01 02 03 00"},
        {ExplicitVRBigEndian::syntax, "7F E0 00 10 'OW' 00 00 00 00 00 04  02 01 00 03"},
        {ExplicitVRBigEndian::syntax, "7F E0 00 10 'OB' 00 00 00 00 00 04  01 02 03 00"},
    };
    for (const auto& [syntax, element] : cases) {
        Values values;
        // Compressed pixels are read into the object first, so the plain ones must replace both
        // the words and the mark of the raw syntax.
        decode(encapsulated, values, JPEGBaseLineP1::syntax);
        decode(bytes(element), values, syntax);
        EXPECT_THAT(values.getPixelData().words, ElementsAre(0x0201, 0x0003)) << element;
        EXPECT_FALSE(values.getPixelData().raw()) << element;
        EXPECT_EQ(encode(values, ExplicitVRBigEndian::syntax),
                  bytes("7F E0 00 10 'OW' 00 00 00 00 00 04  02 01 00 03"));
    }
}

TEST(PixelData, CompressedDataIsWrittenAsItWasRead) {
    Values values;
    const std::string trailingPadding = bytes("FC FF FC FF 'OB' 00 00 02 00 00 00 00 00");
    decode(encapsulated + trailingPadding, values, JPEGExtendedP4::syntax);
    // The padding element after the pixels is dropped, and the fragments come back byte for byte,
    // including the one of odd length.
    EXPECT_EQ(encode(values, JPEGExtendedP4::syntax), encapsulated);
}

TEST(PixelData, OfDefinedLengthInAJpegSyntaxIsARunOfWholeItems) {
    // The header takes 12 bytes. The items are an empty one of 8 bytes and one of 8 plus 9,
    // together 25, and the last 8 bytes are the delimiter.
    const std::string items = encapsulated.substr(12, 25);
    const std::string delimiter = encapsulated.substr(12 + 25);
    const auto recoded = [](const std::string& vr, const std::string& value) {
        // Inserting the VR and two reserved bytes after the four-byte tag turns the implicit
        // header into the long explicit form.
        const std::string element = test::implicitElement(pixelDataTag, value).insert(4, vr + bytes("00 00"));
        Values values;
        decode(element + bytes("FC FF FC FF 'OB' 00 00 00 00 00 00"), values, JPEGExtendedP4::syntax);
        return encode(values, JPEGExtendedP4::syntax);
    };
    // Whatever the VR, and with or without a delimiter inside the defined length, the pixels are
    // written as OB with an undefined length.
    EXPECT_EQ(recoded("OB", items), encapsulated);
    EXPECT_EQ(recoded("OW", items + delimiter), encapsulated);
    EXPECT_EQ(recoded("UN", items), encapsulated);

    // The length must be used up exactly by items: leading zeros, an item cut by one byte, a byte
    // too many, items after the delimiter and a value without items are all refused.
    for (const std::string& broken : {std::string(16, '\0') + items, items.substr(0, 24), items + "x",
                                      items + delimiter + items, std::string("plain pixels")})
        EXPECT_THROW(recoded("OB", broken), DItemEncodingException) << testing::PrintToString(broken);
}

TEST(PixelData, IsNeverWrittenInASyntaxThatWouldMislabelIt) {
    Values compressed;
    decode(encapsulated, compressed, JPEGExtendedP4::syntax);
    Values plain;
    plain.setPixelData({{1, 2}});

    for (Values* values : {&compressed, &plain}) {
        // The name comes before the pixels, so a refusal that came too late would leave its bytes
        // in the stream.
        values->setPatientsName("Doe");
        for (const TransferSyntax* syntax : allTransferSyntaxes) {
            DStreamBuffer stream;
            // Plain pixels go into each syntax that holds raw pixel data, compressed ones only
            // into the syntax they were read in.
            if (values == &plain ? !syntax->rawPixelData : syntax == &JPEGExtendedP4::syntax) {
                EXPECT_NO_THROW(DataSetCoder(*syntax).encode(stream, *values)) << syntax->uid;
            } else {
                EXPECT_THROW(DataSetCoder(*syntax).encode(stream, *values), DException) << syntax->uid;
                // The refusal has to come before the first byte, so that no partial data set is
                // left behind.
                EXPECT_EQ(stream.byteCount(), 0U);
            }
        }
    }
}

// As a type 1 attribute the pixel data is required, so it matters to the encoder even if its
// presence flag is not set.
struct RequiredPixels : Record<RequiredPixels> {
    DICOM_ATTRIBUTES((PixelData, type1))
};

TEST(PixelData, KeepsItsSyntaxWhenItIsWrittenWithoutBeingPresent) {
    RequiredPixels image;
    // Assigning through the getter fills the value without setting the flag, so canEncode has to
    // look at rawSyntax itself.
    image.getPixelData() = {.words = {1, 2}, .rawSyntax = &JPEGExtendedP4::syntax};
    ASSERT_FALSE(image.hasPixelData());
    EXPECT_FALSE(DataSetCoder(ImplicitVRLittleEndian::syntax).canEncode(image));
    EXPECT_TRUE(DataSetCoder(JPEGExtendedP4::syntax).canEncode(image));
}

// Passed over, pixels are framed and checked as they are when they are read, and only their bytes are left
// out.
TEST(PixelData, IsPassedOverByItsLengthAsItIsReadAndCannotThenBeWritten) {
    const std::string plain = bytes("E0 7F 10 00 04 00 00 00  01 02 03 00");
    const std::string name = bytes("10 00 10 00 04 00 00 00 'Doe '");
    const std::string explicitName = bytes("10 00 10 00 'PN' 04 00 'Doe '");
    const std::string items = encapsulated.substr(12, 25);
    // In the compressed cases of defined length, 0x19 is the 25 bytes of the items, and 0x1A takes
    // in one stray byte.
    const std::pair<const TransferSyntax&, std::string> cases[] = {
        {ImplicitVRLittleEndian::syntax, name + plain + bytes("FC FF FC FF 02 00 00 00 00 00")},
        {ExplicitVRBigEndian::syntax, bytes("7F E0 00 10 'OB' 00 00 00 00 00 03  01 02 03")},
        {JPEGExtendedP4::syntax,
         explicitName + encapsulated + bytes("FC FF FC FF 'OB' 00 00 02 00 00 00 00 00")},
        {JPEGExtendedP4::syntax, bytes("E0 7F 10 00 'OB' 00 00 19 00 00 00") + items},
        // Cut short, within the value, the fragments or the delimiter, or running past the length.
        {ImplicitVRLittleEndian::syntax, bytes("E0 7F 10 00 00 00 00 80") + std::string(1000, 'x')},
        {JPEGExtendedP4::syntax, encapsulated.substr(0, 30)},
        {JPEGExtendedP4::syntax, encapsulated.substr(0, encapsulated.size() - 4)},
        {JPEGExtendedP4::syntax, bytes("E0 7F 10 00 'OB' 00 00 1A 00 00 00") + items + "x"},
        // An undefined length without fragments, and an element after the pixels that belongs before them.
        {ExplicitVRLittleEndian::syntax, bytes("E0 7F 10 00 'OW' 00 00 FF FF FF FF") + items},
        {ImplicitVRLittleEndian::syntax, plain + name},
    };
    // Turns either outcome into text, so both ways of reading must succeed together or fail with
    // the same description, offsets included.
    const auto decoded = [](const std::string& element, const TransferSyntax& syntax, Reading reading,
                            Values& values) -> std::string {
        try {
            decode(element, values, syntax, reading);
            return "read";
        } catch (const DException& failure) {
            return describe(failure);
        }
    };
    for (const auto& [syntax, element] : cases) {
        Values read;
        Values passed;
        const std::string outcome = decoded(element, syntax, Reading::Whole, read);
        EXPECT_EQ(decoded(element, syntax, Reading::TopLevel, passed), outcome)
            << testing::PrintToString(element);
        // After a failure there is no complete object to compare, and the equal descriptions are
        // all that is checked.
        if (outcome != "read")
            continue;
        EXPECT_EQ(passed.toStringPatientsName(), read.toStringPatientsName());
        EXPECT_FALSE(read.getPixelData().passedOver);
        EXPECT_TRUE(passed.getPixelData().passedOver);
        EXPECT_THAT(passed.getPixelData().words, testing::IsEmpty());
        // The syntax is remembered although the words are not, so the object still tells how its
        // pixels were encoded.
        EXPECT_EQ(passed.getPixelData().rawSyntax, read.getPixelData().rawSyntax);
        for (const TransferSyntax* other : allTransferSyntaxes) {
            DStreamBuffer stream;
            // Without the bytes no syntax will do, not even the one that was read.
            EXPECT_THROW(DataSetCoder(*other).encode(stream, passed), DException) << other->uid;
        }
    }
}

TEST(PixelData, AClaimedLengthTakesNoMemoryUntilTheBytesCome) {
    // The length 00 00 00 80 is 0x80000000, or 2 GiB, while only 1000 bytes follow.
    const std::string claim = bytes("E0 7F 10 00 00 00 00 80") + std::string(1000, 'x');

    Values fromFile;
    EXPECT_THROW(decode(claim, fromFile, ImplicitVRLittleEndian::syntax), DStreamReadException);
    // This stream knows how much is left, so the claim is refused before anything is reserved.
    EXPECT_EQ(fromFile.getPixelData().words.capacity(), 0U);

    Values fromPeer;
    UnboundedStream stream(claim);
    EXPECT_THROW(Values::Coder<ImplicitVRLittleEndian>().decode(stream, fromPeer), DStreamReadException);
    // Without a known end some memory must be taken before the read fails, but at most 8 Mi words,
    // which are 16 MiB.
    EXPECT_LE(fromPeer.getPixelData().words.capacity(), 8U << 20);
}

TEST(PixelData, ALargeValueGrowsWholeOnAStreamWithoutALimit) {
    Values sent;
    // These words exceed the 8388608 that the test above allows at once, so the vector has to grow
    // while it is being read.
    sent.setPixelData({std::vector<std::uint16_t>(9'000'001)});
    // The pattern repeats after 65521 words, which is no power of two, so a block of such a size
    // that is lost or misplaced changes the result.
    std::ranges::generate(sent.getPixelData().words, [n = 0]() mutable { return ++n % 65521; });

    Values received;
    UnboundedStream stream(encode(sent, ImplicitVRLittleEndian::syntax));
    Values::Coder<ImplicitVRLittleEndian>().decode(stream, received);
    EXPECT_TRUE(received.getPixelData().words == sent.getPixelData().words);
}

} // namespace
} // namespace dicom
