/*
 * Sends store requests to a running server and checks the status answered, the file left in the
 * store and the failure logged. Free functions build the data sets, sound ones or ones spoiled in
 * their encoded bytes, and store sends one on a chosen context of the fixture's association. It
 * uses one fixed UID, so each success replaces the same file. That file ends with the data set in
 * Implicit VR Little Endian, whatever syntax it came in, which is why the checks compare endings.
 * Tests that need other contexts, several senders or changed settings make associations of their
 * own.
 */
#include "dicom/net/services/CMessage1.h"
#include "dicom/net/services/ClassReadAhead.h"
#include "tests/dicom/net/support/ServerTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace test {
namespace {

using namespace dicom;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

constexpr std::string_view xaImageUID = "1.2.840.10008.5.1.4.1.1.12.1";
// The UID in the command of nearly each request here, and also the one that a default SampleImage
// carries, so the two agree unless a test changes one.
const UI uid = "1.2.3.4.5";

// The IDs of the presentation contexts, which DICOM wants odd and from 1 to 255, so ctLast is the
// highest there can be.
enum Context { ctImplicit = 1, ctBigEndian = 3, xaImplicit = 5, xaJpeg = 7, filmSession = 9, ctLast = 255 };

// The class is given twice in two syntaxes and more, so the context of a message decides how its
// data set is decoded. The film session has a context but no pixels, for a request that is
// negotiated and still refused.
const AssociateRequest storage{.contexts = {{ctImplicit, ctImageUID},
                                            {ctBigEndian, ctImageUID, {ExplicitVRBigEndian::uid}},
                                            {xaImplicit, xaImageUID},
                                            {xaJpeg, xaImageUID, {JPEGLosslessNHFOP14::uid}},
                                            {filmSession, basicFilmSessionUID},
                                            {ctLast, ctImageUID, {ExplicitVRLittleEndian::uid}}}};

std::string encoded(const SampleImage& recipe,
                    const TransferSyntax& syntax = ImplicitVRLittleEndian::syntax) {
    return encode(recipe.make()->content(), syntax);
}

// The type_identity keeps the value out of template deduction. The holder comes from the attribute
// alone, and a literal or a braced list converts to it.
template <class Holder>
std::string imageWith(const Attribute<Holder>& attribute, std::type_identity_t<Holder> value) {
    const auto image = SampleImage().make();
    image->content().set(attribute, value);
    return encode(image->content(), ImplicitVRLittleEndian::syntax);
}

/// An image whose value, written as `written`, then had its bytes changed to `sent`.
template <class Holder>
std::string
imageSending(const Attribute<Holder>& attribute, const std::string& written, const std::string& sent) {
    // The encoder might not write the bad bytes itself, so a harmless value is encoded and then
    // overwritten. Both texts must be equally long, as the element's length stays as it was:
    // "EVE^X" and "EVE\0X" have 5 bytes each. The first occurrence of the text is the one
    // replaced, so it must not appear earlier in the data set.
    std::string dataSet = imageWith(attribute, written);
    return dataSet.replace(dataSet.find(written), written.size(), sent);
}

/// An image of the class and the Specific Character Set in which the attribute, set to hold "12", holds the
/// bytes `sent` instead.
template <class Holder>
std::string imageSending(ImageClass imageClass,
                         const Attribute<Holder>& attribute,
                         std::string_view sent,
                         const MultiValue<CS>& characterSet = {}) {
    const auto image = SampleImage{.imageClass = imageClass}.make();
    if (!characterSet.values.empty())
        image->content().set(attr::SpecificCharacterSet, characterSet);
    image->content().set(attribute, Holder{"12"});
    std::string dataSet = encode(image->content(), ImplicitVRLittleEndian::syntax);
    // The whole element is exchanged, its length included, so the bytes sent may be longer or
    // shorter than the "12" they replace.
    const std::string written = implicitElement(attribute.tag, "12");
    return dataSet.replace(dataSet.find(written), written.size(), implicitElement(attribute.tag, sent));
}

std::string beforePixels(const std::string& dataSet) {
    // These bytes are the tag (7FE0,0010) in little endian. Without them find gives npos, and the
    // whole data set comes back.
    return dataSet.substr(0, dataSet.find(bytes("E0 7F 10 00")));
}

// JPEG syntaxes encode the attributes in Explicit VR Little Endian, so what precedes the pixels
// here can also head a compressed image.
std::string plainCine() {
    return encoded({.imageClass = ImageClass::XA, .frames = 2}, ExplicitVRLittleEndian::syntax);
}

/// Two frames' worth of attributes, and an empty offset table followed by these items.
std::string jpegCine(std::string_view items) {
    // The length FFFFFFFF leaves the size of the pixel data open, so the items run until the
    // sequence delimiter FFFE,E0DD that is appended last.
    return beforePixels(plainCine()) + bytes("E0 7F 10 00 'OB' 00 00 FF FF FF FF FE FF 00 E0 00 00 00 00") +
           bytes(items) + bytes("FE FF DD E0 00 00 00 00");
}

class Store : public ServerTest {
protected:
    // Sends under the fixed UID and waits for the answer. The class is that of the command, so a
    // test can make it disagree with the context or the data set.
    std::uint16_t
    store(std::string_view dataSet, int context = ctImplicit, std::string_view sopClass = ctImageUID) {
        return peer.ask(context, CommandSet::storeRequest(sopClass, uid.text), dataSet).status();
    }

    std::string storedFile() const { return readFile(application.storagePath(uid)); }

    // Lists whatever lies in the store, so a leftover partial file would show up next to the
    // images.
    std::vector<std::string> namesInStore() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(application.storageDir))
            names.push_back(file.path().filename());
        return names;
    }

    const std::string good = encoded({});
    // 90300 pixels, too many for one small PDU, for the tests where an image must arrive or be
    // written in pieces.
    const std::string large = encoded({.rows = 300, .columns = 301});
    Peer peer = associate(storage);
};

TEST_F(Store, DecodesAndAnswersOnTheContextOfTheRequest) {
    const std::pair<int, const TransferSyntax*> contexts[] = {{ctImplicit, &ImplicitVRLittleEndian::syntax},
                                                              {ctBigEndian, &ExplicitVRBigEndian::syntax},
                                                              {ctLast, &ExplicitVRLittleEndian::syntax}};
    for (const auto& [context, syntax] : contexts) {
        // The number of columns follows the context, 101, 103 and 355, so a file left by an
        // earlier round cannot pass for the new one.
        const SampleImage image{.rows = 200, .columns = static_cast<std::uint16_t>(100 + context)};
        const auto request = CommandSet::storeRequest(ctImageUID, uid.text);
        const auto answer = peer.ask(context, request, encoded(image, *syntax));

        EXPECT_EQ(answer.contextID, context);
        EXPECT_EQ(answer.command.values, CommandSet::storeResponse(request, 0)
                                             .set(CommandSet::affectedClass, ctImageUID)
                                             .set(CommandSet::affectedInstance, uid.text)
                                             .values);
        // The server stores in Implicit VR Little Endian, so the big endian image is expected back
        // in that form too.
        EXPECT_TRUE(storedFile().ends_with(encoded(image))) << context;
    }
}

// Fragments may end anywhere, even within a tag or a length, and may be empty. The padding after
// the image must be read to its end yet not be stored.
TEST_F(Store, ReadsAMessageToItsEndHoweverItIsCut) {
    const std::string command =
        pdv(ctImplicit, lastCommand, CommandSet::storeRequest(ctImageUID, uid.text).bytes());
    // Zero bytes after the last element end it wherever a fragment ends, a header's worth of them or fewer.
    const std::string padded =
        large + implicitElement({0xFFFC, 0xFFFC}, std::string(30000, '\0')) + std::string(14, '\0');
    // A step of 7 is shorter than the 8 bytes of an implicit element header, so each header gets
    // split. The step of 100001 puts a large part of the pixels in one fragment.
    for (const std::size_t step : {7, 4095, 4096, 4109, 100001}) {
        std::string sent = pData(command + pdv(ctImplicit, moreData, ""));
        for (std::size_t at = 0; at < padded.size(); at += step)
            sent += pData(pdv(ctImplicit, moreData, padded.substr(at, step)));
        peer.send(sent + pData(pdv(ctImplicit, lastData, "")));

        ASSERT_EQ(peer.receiveMessage().status(), 0) << step;
        EXPECT_TRUE(storedFile().ends_with(large)) << step;
        // Without this, a round that stored nothing could pass on the file of the round before.
        fs::remove(application.storagePath(uid));
    }
}

TEST_F(Store, DecodesWhatWasReadAheadForTheClassHoweverFarThatWent) {
    // The element in front has a header of 8 bytes. With a value of maxKept - 12 it ends 4 bytes
    // short of maxKept, so that limit falls inside the next header; with maxKept the first element
    // alone exceeds it.
    for (const std::size_t length : {std::size_t{2}, ClassReadAhead::maxKept - 12, ClassReadAhead::maxKept}) {
        const std::string privateFirst = implicitElement({0x0007, 0x1000}, std::string(length, 'x'));
        EXPECT_EQ(store(privateFirst + large), 0) << length;
        EXPECT_TRUE(storedFile().ends_with(large)) << length;
    }
}

// One good image is stored first, and after each refusal the file must still be the same, byte for
// byte. A refusal therefore may not touch the store, even when the fault shows up at the very end
// of the data set.
TEST_F(Store, RefusesWhatIsNotAWholeImageAndKeepsTheEarlierFile) {
    ASSERT_EQ(store(good), 0);
    const std::string earlier = storedFile();

    const std::string header = beforePixels(good);
    // The sample has 48 bytes of pixels to a frame, at two bytes a pixel. One such frame is half
    // of what a header for two frames calls for, and the 46 bytes in the table are one pixel
    // short.
    const std::string twoFrames = encoded({.imageClass = ImageClass::XA, .frames = 2});
    const std::string oneFrame = implicitElement(pixelDataTag, std::string(48, 'x'));
    // 0xA900 answers a data set that can be read but is not a whole image of the class and
    // instance in the command. 0xC000 answers one that cannot be decoded or holds a value that is
    // not taken. The context and class default to a CT in the implicit syntax, so a row names them
    // only where it needs others.
    const struct {
        const char* what;
        std::uint16_t status;
        std::string dataSet;
        int context = ctImplicit;
        std::string_view sopClass = ctImageUID;
    } cases[] = {
        {"an empty data set", 0xA900, ""},
        {"no pixel data", 0xA900, header},
        {"padding in its place", 0xA900, header + implicitElement({0xFFFC, 0xFFFC}, "00")},
        {"zeros before it", 0xC000, header + std::string(8, '\0') + large.substr(beforePixels(large).size())},
        {"empty pixel data", 0xA900, header + implicitElement(pixelDataTag, "")},
        {"a pixel too few", 0xA900, header + implicitElement(pixelDataTag, std::string(46, 'x'))},
        {"a byte too few", 0xA900, header + implicitElement(pixelDataTag, std::string(47, 'x'))},
        {"no rows", 0xA900, imageWith(attr::Rows, 0)},
        {"a frame too few", 0xA900, beforePixels(twoFrames) + oneFrame, xaImplicit, xaImageUID},
        {"frames too few in a CT", 0xA900, imageWith(attr::NumberOfFrames, "2")},
        {"no fragment", 0xA900, jpegCine(""), xaJpeg, xaImageUID},
        {"a fragment too few", 0xA900, jpegCine("FE FF 00 E0 02 00 00 00 FF D8 FE FF 00 E0 00 00 00 00"),
         xaJpeg, xaImageUID},
        {"another class in the data set", 0xA900, imageWith(attr::SOPClassUID, xaImageUID)},
        {"an MR under a CT's command", 0xA900, encoded({.imageClass = ImageClass::MR})},
        {"a large MR under a CT's command", 0xA900,
         encoded({.imageClass = ImageClass::MR, .rows = 300, .columns = 301})},
        {"another instance in the data set", 0xA900, imageWith(attr::SOPInstanceUID, "1.2.3.4.6")},
        {"the context of another class", 0xA900, good, xaImplicit},
        {"a class without pixels", 0xA900, "", filmSession, basicFilmSessionUID},
        {"pixels cut short", 0xC000, large.substr(0, large.size() - 2)},
        {"a length of 2 GiB", 0xC000, header + bytes("E0 7F 10 00 00 00 00 80") + large},
        {"a bad value early on", 0xC000, implicitElement({0x0008, 0x0008}, "??") + large},
        {"an empty study", 0xC000, imageWith(attr::StudyInstanceUID, "")},
        {"an empty series", 0xC000, imageWith(attr::SeriesInstanceUID, "")},
        {"the wrong syntax", 0xC000, large, ctBigEndian},
        {"a NUL within the patient's ID", 0xC000, imageSending(attr::PatientID, "ALICE_EVE", "ALICE\0EVE"s)},
        {"a NUL within the name", 0xC000, imageSending(attr::PatientsName, "EVE^X", "EVE\0X"s)},
        {"a comma in the patient's ID", 0xC000, imageWith(attr::PatientID, "SMITH,J")},
        {"a backslash in the name", 0xC000, imageSending(attr::PatientsName, "AB_CD", "AB\\CD")},
        {"one in its given name", 0xC000, imageSending(attr::PatientsName, "AB^CD_EF", "AB^CD\\EF")},
        {"a number beyond 32 bits", 0xC000, imageSending(attr::ImageNumber, "+00000000001", "999999999999")},
        {"a number below them", 0xC000, imageSending(attr::ImageNumber, "+00000000001", "-2147483649 ")},
        {"a number that is no number", 0xC000, imageSending(attr::SeriesNumber, "+12", "1-2")},
        {"plain pixels in a JPEG syntax", 0xC000, plainCine(), xaJpeg, xaImageUID},
        {"too many items", 0xC000, withEmptyReferences({}, ElementReader::maxPartsFromPeer + 1)},
    };
    for (const auto& [what, status, dataSet, context, sopClass] : cases) {
        EXPECT_EQ(store(dataSet, context, sopClass), status) << what;
        EXPECT_TRUE(storedFile() == earlier) << what;
    }
    // A data set type of 0x0101 says that no data set follows, so the request is complete after
    // its command and must be answered at once.
    EXPECT_EQ(peer.ask(ctImplicit,
                       CommandSet::storeRequest(ctImageUID, uid.text).set(CommandSet::dataSetType, 0x0101))
                  .status(),
              0xA900);

    // After so many refusals the same association still stores an image, in place of the earlier
    // one.
    EXPECT_EQ(store(large), 0);
    EXPECT_TRUE(storedFile().ends_with(large));
}

TEST_F(Store, LogsWhichAttributeAnImageWasRefusedFor) {
    // The date stands in front of the whole image, so it fails for its value before the elements
    // that follow could be found out of order.
    EXPECT_EQ(store(implicitElement(attr::StudyDate.tag, "1997.04.24") + good), 0xC000);
    EXPECT_EQ(lastFailure(), "VR Encoding Protocol not met [(0008,0020) StudyDate]");
    EXPECT_EQ(store(imageSending(attr::PatientID, "ALICE_EVE", "ALICE\0EVE"s)), 0xC000);
    EXPECT_EQ(lastFailure(),
              "VR Encoding Protocol not met:unexpected character repertoire [(0010,0020) PatientID]");
    EXPECT_EQ(store(imageWith(attr::PatientID, "SMITH,J")), 0xC000);
    EXPECT_EQ(lastFailure(), "its ID holds a comma, which a key takes for a list [(0010,0020) PatientID]");
    EXPECT_EQ(store(imageSending(attr::PatientsName, "AB_CD", "AB\\CD")), 0xC000);
    EXPECT_EQ(lastFailure(),
              "VR Encoding Protocol not met:unexpected character repertoire [(0010,0010) PatientsName]");
    // Five bytes are fewer than an element header and are not zeros, so they cannot pass as
    // padding. The offset logged is where the sound data set ends.
    EXPECT_EQ(store(good + "AAAAA"), 0xC000);
    EXPECT_EQ(lastFailure(), "the data set ends inside an element at offset 0x" +
                                 toHexString(static_cast<std::uint32_t>(good.size())) +
                                 ", or holds 5 bytes after its last element that make no element");
    EXPECT_EQ(store(beforePixels(good)), 0xA900);
    EXPECT_EQ(lastFailure(), "Data Element Type Protocol not met [(7FE0,0010) PixelData]");
    std::string withoutKVP = good;
    // An empty element is 8 bytes, a tag and a length of 0. KVP may be empty but not absent, so
    // taking out those 8 bytes turns a good image into a refused one.
    withoutKVP.erase(good.find(implicitElement(attr::KVP.tag, "")), 8);
    EXPECT_EQ(store(withoutKVP), 0xC000);
    EXPECT_EQ(lastFailure(), "Data Element Type Protocol not met [(0018,0060) KVP]");
    EXPECT_EQ(store(imageWith(attr::StudyInstanceUID, "")), 0xC000);
    EXPECT_EQ(lastFailure(), "it has no StudyInstanceUID");
    // One item more than a peer may send, so the limit itself is what fails.
    EXPECT_EQ(store(withEmptyReferences({}, ElementReader::maxPartsFromPeer + 1)), 0xC000);
    EXPECT_EQ(lastFailure(),
              "The data set has too many values and items [(0008,1140) ReferencedImageSequence]");
}

TEST_F(Store, ReadsATextAsTwoByteCharactersOnlyWhereItsCharacterSetDeclaresThem) {
    // In ISO 2022 IR 87 the second byte of oka (岡) is that of a comma, and the second bytes of miya (宮) and
    // moto (本) are those of a backslash, as is that of a kanji of JIS X 0212; either Japanese term of ISO
    // 2022 lets both Japanese sets be read in pairs. In any other set they stand for themselves.
    const std::string okada = "\x1B$B2,ED\x1B(B";
    const std::string miyamoto = "\x1B$B5\\K\\\x1B(B";
    const MultiValue<CS> ir87{"", "ISO 2022 IR 87"};
    const MultiValue<CS> ir159{"", "ISO 2022 IR 159"};
    const MultiValue<CS> latin1{"ISO_IR 100"};
    const MultiValue<CS> korean{"", "ISO 2022 IR 149"};
    const MultiValue<CS> utf8{"ISO_IR 192"};
    const auto sending = [](const auto& attribute, const std::string& sent, const MultiValue<CS>& set) {
        return imageSending(ImageClass::CT, attribute, sent, set);
    };
    const std::string comma = "its ID holds a comma, which a key takes for a list [(0010,0020) PatientID]";
    const std::string backslash =
        "VR Encoding Protocol not met:unexpected character repertoire [(0010,0010) PatientsName]";
    // An empty failure means that the image is taken. The endings ^X and ^XY bring the names to an
    // even length, 12 or 14 bytes, so they are stored without padding.
    const struct {
        std::string sent;
        std::string failure;
    } cases[] = {
        {sending(attr::PatientID, okada, ir87), ""},
        {sending(attr::PatientID, okada, {}), comma},
        {sending(attr::PatientID, okada, latin1), comma},
        {sending(attr::PatientID, okada, korean), comma},
        {sending(attr::PatientsName, miyamoto + "^X", ir87), ""},
        {sending(attr::PatientsName, "\x1B$(D5\\K\\\x1B(B^XY", ir159), ""},
        {sending(attr::PatientsName, miyamoto + "^X", ir159), ""},
        {sending(attr::PatientsName, "\x1B$(D0\\\x1B(B^XY", ir87), ""},
        {sending(attr::PatientsName, miyamoto + "\\X", ir87), backslash},
        {sending(attr::PatientsName, miyamoto + "^X", latin1), backslash},
        {sending(attr::PatientsName, miyamoto + "^X", utf8), backslash},
        {sending(attr::PatientsName, miyamoto + "^X", {}), backslash},
    };
    for (const auto& [sent, failure] : cases) {
        if (failure.empty()) {
            EXPECT_EQ(store(sent), 0) << sent;
            // The value must be stored as it was sent, with its escape sequences.
            EXPECT_TRUE(storedFile().ends_with(sent)) << sent;
        } else {
            EXPECT_EQ(store(sent), 0xC000) << sent;
            EXPECT_EQ(lastFailure(), failure) << sent;
        }
    }
}

TEST_F(Store, RefusesAnElementThatItKeepsBelowOneBeforeItOrRepeatedAndTakesThemInOrder) {
    const auto windowed = SampleImage().make();
    windowed->content().set(attr::WindowCenter, {DS("40")});
    windowed->content().set(attr::WindowWidth, {DS("400")});
    const std::string inOrder = encode(windowed->content(), ImplicitVRLittleEndian::syntax);
    const std::string center = implicitElement(attr::WindowCenter.tag, "40");
    const std::string width = implicitElement(attr::WindowWidth.tag, "400 ");
    // The two window elements are neighbours and are found as one piece, so exchanging them spoils
    // nothing but their order. The blank makes "400" even, as the encoder does.
    std::string widthFirst = inOrder;
    widthFirst.replace(inOrder.find(center + width), center.size() + width.size(), width + center);

    const std::string patient = implicitElement(attr::PatientID.tag, "P1");
    std::string patientTwice = inOrder;
    // The second patient ID goes right before the first, so the tags repeat without ever going
    // down. Equal tags must be refused as well as falling ones.
    patientTwice.insert(inOrder.find(patient), implicitElement(attr::PatientID.tag, "P2"));

    // A command can be at fault too: here a second instance UID follows the complete command, with
    // a NUL to make its length even.
    const std::string twoInstances = CommandSet::storeRequest(ctImageUID, uid.text).bytes() +
                                     implicitElement({0x0000, 0x1000}, "1.2.3.4.6\0"s);
    const struct {
        std::string command;
        std::string dataSet;
        std::string named;
    } cases[] = {
        {"", widthFirst, "(0028,1050) WindowCenter"},
        {"", inOrder + implicitElement(attr::PatientsBirthDate.tag, "19700101"),
         "(0010,0030) PatientsBirthDate"},
        {"", patientTwice, "(0010,0020) PatientID"},
        {twoInstances, inOrder, "(0000,1000) AffectedSOPInstanceUID"},
    };
    for (const auto& [command, dataSet, named] : cases) {
        const std::string request =
            command.empty() ? CommandSet::storeRequest(ctImageUID, uid.text).bytes() : command;
        // The message is put together by hand, as the repeated element must be appended to the
        // bytes of a finished command. An empty command in the table stands for the usual one.
        peer.send(pData(pdv(ctImplicit, lastCommand, request) + pdv(ctImplicit, lastData, dataSet)));
        EXPECT_EQ(peer.receiveMessage().status(), 0xC000) << named;
        EXPECT_EQ(lastFailure(),
                  "Data Element Type Protocol not met:out of order or repeated [" + named + "]");
        EXPECT_THAT(namesInStore(), ElementsAre()) << named;
    }
    // The same image in its proper order is taken, so the refusals above come from the order and
    // not from the window values.
    EXPECT_EQ(store(inOrder), 0);
    EXPECT_TRUE(storedFile().ends_with(inOrder));
}

TEST_F(Store, NamesThePixelDataOfAnImageThatEndsBeforeThem) {
    const std::string missingPixels = "Data Element Type Protocol not met [(7FE0,0010) PixelData]";
    // One association for every class: the server's end of another, closing meanwhile, would log a line.
    std::vector<std::shared_ptr<SOP>> images;
    AssociateRequest request{.contexts = {}};
    for (const ImageClass imageClass : allImageClasses) {
        const auto& image = images.emplace_back(SampleImage{.imageClass = imageClass}.make());
        // The image is already in the list here, so the IDs run 1, 3, 5 and on, odd as they must
        // be.
        request.contexts.push_back({static_cast<int>(2 * images.size() - 1), image->getSOPClassUID().text});
    }
    Peer sender = associate(request);
    for (const Proposal& context : request.contexts) {
        // Halving an ID leads back to its image: 1 gives 0, 3 gives 1 and 5 gives 2.
        const auto& image = images[static_cast<std::size_t>(context.id / 2)];
        for (const std::string& dataSet :
             shortenedBeforePixels(encode(image->content(), ImplicitVRLittleEndian::syntax))) {
            SCOPED_TRACE(std::string(context.abstractSyntax) + " of " + std::to_string(dataSet.size()) +
                         " bytes");
            EXPECT_EQ(
                sender.ask(context.id, CommandSet::storeRequest(context.abstractSyntax, uid.text), dataSet)
                    .status(),
                0xA900);
            // Where the data set stops decides which of the two messages is logged, and either one
            // names the pixels as what is missing.
            EXPECT_THAT(lastFailure(), testing::AnyOf(missingPixels, "The image has no pixel data"));
        }
    }
}

// NULs and blanks alone count as no value. A shutter shape may not be empty, so its padded forms
// are refused like the empty one, while the other attributes may be empty and their images are
// taken.
TEST_F(Store, TakesAValueOfNothingButPaddingAsAnEmptyOneAndReadsBackEveryImageThatItTakes) {
    const struct {
        const char* what;
        std::uint16_t status;
        std::string dataSet;
    } cases[] = {
        {"an empty shutter shape", 0xC000, imageSending(ImageClass::XA, attr::ShutterShape, "")},
        {"a shutter shape of a NUL", 0xC000, imageSending(ImageClass::XA, attr::ShutterShape, "\0"s)},
        {"a shutter shape of two NULs", 0xC000, imageSending(ImageClass::XA, attr::ShutterShape, "\0\0"s)},
        {"a shutter shape of a NUL and a blank", 0xC000,
         imageSending(ImageClass::XA, attr::ShutterShape, "\0 "s)},
        {"an image type of NULs", 0, imageSending(ImageClass::XA, attr::ImageType, "\0\0"s)},
        {"other IDs of NULs", 0, imageSending(ImageClass::XA, attr::OtherPatientIDs, "\0\0"s)},
        {"a window width of NULs", 0, imageSending(ImageClass::XA, attr::WindowWidth, "\0\0"s)},
        {"an operator of NULs and blanks", 0, imageSending(ImageClass::XA, attr::OperatorsName, "\0\0  "s)},
        {"a calibration time of NULs", 0, imageSending(ImageClass::XA, attr::TimeOfLastCalibration, "\0"s)},
    };
    Peer sender = associate({.contexts = {{xaImplicit, xaImageUID}}});
    for (const auto& [what, status, dataSet] : cases) {
        EXPECT_EQ(sender.ask(xaImplicit, CommandSet::storeRequest(xaImageUID, uid.text), dataSet).status(),
                  status)
            << what;
        if (status == 0) {
            // Reading the file back shows that nothing was accepted that the program's own reader
            // would then reject.
            EXPECT_NO_THROW(application.storedFile(uid).read()) << what;
        }
        // Removing the file keeps a later case from reading the image of an earlier one. After a
        // refusal there is none, and remove then does nothing.
        fs::remove(application.storagePath(uid));
    }
}

TEST_F(Store, TakesImagesThatOnlyLookTooSmall) {
    // Two fragments for two frames are enough. Compressed frames have no set size, so their 2
    // bytes each are no ground for a refusal.
    const std::string fragment = "FE FF 00 E0 02 00 00 00 FF D8";
    EXPECT_EQ(store(jpegCine(fragment + fragment), xaJpeg, xaImageUID), 0);

    // Three samples of 8 bits would take 72 bytes for the 24 pixels. In YBR_FULL_422 two
    // neighbours share their colour samples, which makes 2 bytes a pixel, just the 48 that the
    // sample has.
    const auto subsampled = SampleImage().make();
    subsampled->content().set(attr::SamplesPerPixel, 3);
    subsampled->content().set(attr::BitsAllocated, 8);
    subsampled->content().set(attr::PhotometricInterpretation, "YBR_FULL_422");
    EXPECT_EQ(store(encode(subsampled->content(), ImplicitVRLittleEndian::syntax)), 0);
}

// A CT names its unit exactly where it is not Hounsfield units.
TEST_F(Store, KeepsACTsRescaleTypeAsItStands) {
    for (const std::string unit : {"US", "HU", "OD"}) {
        EXPECT_EQ(store(imageWith(attr::Rescaletype, unit)), 0) << unit;
        EXPECT_THAT(storedFile(), testing::HasSubstr(implicitElement(attr::Rescaletype.tag, unit))) << unit;
    }
}

// The names are joined by a backslash in the file. That is the separator of values, in contrast to
// one sent within a single name.
TEST_F(Store, KeepsEveryNameOfAnAttributeThatNamesSeveralPeople) {
    EXPECT_EQ(store(imageWith(attr::OperatorsName, {"AB^CD", "EF"})), 0);
    EXPECT_THAT(storedFile(), testing::HasSubstr("AB^CD\\EF"));
}

TEST_F(Store, StoresNothingOfAMessageWhoseLastFragmentNeverComes) {
    // The data set itself is complete, but its fragment is marked as having more to follow. Only
    // the mark of the last fragment makes a message, so closing the connection here must leave no
    // answer, no file and no entry in the pool.
    peer.send(pData(pdv(ctImplicit, lastCommand, CommandSet::storeRequest(ctImageUID, uid.text).bytes()) +
                    pdv(ctImplicit, moreData, good)));
    peer.endSending();

    EXPECT_THAT(peer.receiveToTheEnd(), ElementsAre());
    EXPECT_THAT(namesInStore(), ElementsAre());
    EXPECT_FALSE(application.pool.contains(uid));
}

// The UID becomes a file name, so an empty one, one that begins with a dot or one with a path in
// it is refused. The status is 0xC000 and not the 0xA900 of a data set that names another
// instance, so the UID itself is at fault.
TEST_F(Store, RefusesAUIDThatCannotNameAFile) {
    for (const std::string_view name : {"", "..", ".1", "../1"})
        EXPECT_EQ(peer.ask(ctImplicit, CommandSet::storeRequest(ctImageUID, name), good).status(), 0xC000)
            << name;
    EXPECT_THAT(namesInStore(), ElementsAre());
}

TEST_F(Store, SaysOutOfResourcesWhenTheFileCannotBeWritten) {
    ASSERT_EQ(store(good), 0);

    // Unlike a folder's permissions, a limit on the size of files binds root too.
    rlimit usual;
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of the large image lets its file begin and then fail midway. The hard limit
    // stays as it was, so that the soft one can be raised again.
    const rlimit small{large.size() / 2, usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which would end the process. Ignored, it leaves the
    // write to fail with "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit binds the whole process, so it is in force for this one request and lifted before
    // anything is checked.
    const std::uint16_t status = store(large);
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(status, 0xA700);
    // The failed write must leave the earlier image in place, and no partial file beside it.
    EXPECT_TRUE(storedFile().ends_with(good));
    EXPECT_THAT(namesInStore(), ElementsAre(uid.text));
    // The reason is told once, with the failure that it caused, which names the sender and the image.
    std::vector<std::string> failures;
    std::ranges::copy_if(logLines(), std::back_inserter(failures),
                         [](const std::string& line) { return line.starts_with("Exception caught: "); });
    EXPECT_EQ(std::ranges::count_if(
                  failures,
                  [](const std::string& line) { return line.find("File too large") != std::string::npos; }),
              1);
    EXPECT_THAT(
        failures.back(),
        testing::AllOf(testing::StartsWith("Exception caught: DFileContext: error writing file: DStream "
                                           "Write Error: write failed at position 0x"),
                       testing::EndsWith(": " + application.storagePath(uid) +
                                         ": File too large; peer \"PEER\" at " + peer.address() + ", image " +
                                         uid.text)));

    // A missing folder is answered like a full one, as trouble of the server and not of the image.
    fs::remove_all(application.storageDir);
    EXPECT_EQ(store(good), 0xA700);
}

// The pool reports no bytes in use after the store and can still hand out the image by its UID, so
// storing many images does not fill the memory.
TEST_F(Store, HoldsNothingInMemoryOnceTheImageIsStored) {
    ASSERT_EQ(store(good), 0);
    EXPECT_EQ(application.pool.used(), 0U);
    EXPECT_EQ(application.pool.get(uid)->getSOPInstanceUID().text, uid.text);
}

TEST_F(Store, GivesADataSetWithoutUIDsThoseOfTheRequest) {
    // Both elements are cut out as one piece, so they must be neighbours in the encoded image. The
    // NUL pads each UID to an even length, and without it the piece would not be found.
    const std::string uids = implicitElement(attr::SOPClassUID.tag, std::string(ctImageUID) + '\0') +
                             implicitElement(attr::SOPInstanceUID.tag, uid.text + '\0');
    const std::string blanks =
        implicitElement(attr::SOPClassUID.tag, "") + implicitElement(attr::SOPInstanceUID.tag, "");
    // The UIDs are first left out and then sent empty. Either way the file must end with the same
    // bytes as that of the complete image, so they are filled in at their proper places.
    for (const std::string& instead : {std::string(), blanks}) {
        std::string anonymous = good;
        anonymous.replace(good.find(uids), uids.size(), instead);

        ASSERT_EQ(store(anonymous), 0) << instead.size();
        EXPECT_TRUE(storedFile().ends_with(good)) << instead.size();
    }
}

TEST_F(Store, ConcurrentSendersOfOneInstanceLeaveOneWholeFile) {
    std::vector<std::jthread> senders;
    // Two images of different size under one UID make a mixture of them visible at the end. Each
    // thread takes its own copy of the pointer, as the loop variable moves on.
    for (const std::string* image : {&good, &large, &good, &large})
        senders.emplace_back([this, image] {
            Peer sender = associate(storage);
            for (int round = 0; round < 10; ++round) {
                EXPECT_EQ(
                    sender.ask(ctImplicit, CommandSet::storeRequest(ctImageUID, uid.text), *image).status(),
                    0);
                // While others replace the file, the image must be found at any moment once it has
                // been stored.
                EXPECT_NE(application.pool.get(uid), nullptr);
            }
        });
    // Destroying a jthread joins it, so the checks below run after the last answer.
    senders.clear();

    EXPECT_THAT(namesInStore(), ElementsAre(uid.text));
    EXPECT_TRUE(storedFile().ends_with(good) || storedFile().ends_with(large));
}

// Stores one image under each of three settings and then looks for a single announcement. It must
// come from the last store, the one with both a shared store and a queue.
TEST_F(Store, AnnouncesEachImageOnlyForASharedStoreWithAThreadToNotify) {
    const auto storeWith = [this](StorageMode mode, platform::MessageQueue* notifyThread) {
        application.storageMode = mode;
        application.stacker.notifyThread = notifyThread;
        // The settings are changed before the server starts again, and the old connection does not
        // outlive the restart, so a new association follows.
        restartServer();
        peer = associate(storage);
        EXPECT_EQ(store(imageWith(attr::PatientOrientation, {"L", "P"})), 0);
        // Ending the listener after each store means that whatever is to be posted has been
        // posted, so the queue can be read below without waiting.
        application.listenerThread.reset();
    };
    platform::MessageQueue queue;
    storeWith(StorageMode::Local, &queue);
    storeWith(StorageMode::Shared, nullptr);
    storeWith(StorageMode::Shared, &queue);

    // value throws if nothing was posted, and the second take shows that the other two stores
    // announced nothing.
    const platform::ThreadMessage posted = queue.take(0ms).value();
    EXPECT_FALSE(queue.take(0ms));
    EXPECT_EQ(posted.id, 0x1101U);

    // The cast by reference throws if the message holds another type.
    const auto& [patient, study, series, image] = std::any_cast<const CMessage1&>(posted.content);
    // The image was sent with the orientations "L" and "P", and the message carries just the
    // first.
    EXPECT_THAT(
        (std::array{patient.id, patient.familyName, patient.givenName, study.instanceUID, study.id,
                    series.instanceUID, series.modality, image.sopInstanceUID, image.patientOrientation}),
        ElementsAre("P1", "Doe", "Jane", "1.2.3", "S1", "1.2.3.4", "CT", uid.text, "L"));
    EXPECT_EQ(study.date, DA("20010203").toCTime());
    EXPECT_EQ(study.time, 40506);
    EXPECT_EQ(image.number, 1);
    EXPECT_EQ(image.filePath, application.storagePath(uid));
    // The size is that of the whole file, not of the data set that was sent.
    EXPECT_EQ(image.fileSize, storedFile().size());
}

} // namespace
} // namespace test
