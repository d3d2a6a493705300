/*
 * Checks what images of the five classes dump, write, read back and refuse. Some tests pass a data
 * set through encode and decode in memory, which shows the rules for elements alone. Others go
 * through DFileContext and whole files, where a failure arrives as a DFileException whose cause
 * names the place and the element. For damaged input a good file is cut at a chosen size, and the
 * cause is compared word for word. Tests that ask about a VR encode in explicit VR, since implicit
 * VR does not write it.
 */
#include "dicom/iod/cr/CRImageIOD.h"
#include "dicom/iod/ct/CTImageIOD.h"
#include "dicom/iod/mr/MRImageIOD.h"
#include "dicom/iod/sc/SCImageIOD.h"
#include "dicom/iod/xa/XRayAngiographicImageIOD.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace dicom;
using namespace test;
using testing::HasSubstr;

class ImageClasses : public LibraryTest {};

constexpr const TransferSyntax& implicitVR = ImplicitVRLittleEndian::syntax;
constexpr const char* missingElement = "Data Element Type Protocol not met";

template <class Definition>
std::ptrdiff_t linesInDump() {
    // The dump has one line for each attribute, so the number changes whenever a class gains or
    // loses one.
    return std::ranges::count(Definition().toString(), '\n');
}

/// Decodes these elements, each with a length of 0.
template <class Definition>
void decodeEmpty(std::initializer_list<AttributeDescriptor> attributes) {
    // The elements are joined in the order given. A data set must have rising tags, so a list of
    // attributes has to be in tag order, or the decoding fails for a reason that the test does not
    // mean.
    std::string elements;
    for (const AttributeDescriptor& attribute : attributes)
        elements += implicitElement(attribute.tag, "");
    // A new image for each call, so that nothing from an earlier call can satisfy a requirement.
    Definition image;
    decode(elements, image, implicitVR);
}

TEST_F(ImageClasses, DumpEveryAttributeWithItsDefault) {
    // These counts are of images in which nothing was set, so they include attributes without a
    // value.
    EXPECT_EQ(linesInDump<SCImageIOD>(), 109);
    EXPECT_EQ(linesInDump<CTImageIOD>(), 125);
    EXPECT_EQ(linesInDump<CRImageIOD>(), 125);
    EXPECT_EQ(linesInDump<MRImageIOD>(), 151);
    EXPECT_EQ(linesInDump<XRayAngiographicImageIOD>(), 172);

    // The dump shows a default such as the date of 1972 or the slope 0 where nothing was set. That
    // does not mean that the default would also be written to a file.
    const std::string dump = SCImageIOD().toString();
    EXPECT_THAT(dump, testing::StartsWith("SpecificCharacterSet:<>\nImageType:<>\n"));
    EXPECT_THAT(dump, HasSubstr("\nStudyDate:1/Jan/1972\n"));
    EXPECT_THAT(dump, HasSubstr("\nPatientsAge:0 days\n"));
    EXPECT_THAT(dump, HasSubstr("\nRescaleSlope:0\nRescaletype:\n"));
    EXPECT_THAT(dump, testing::EndsWith("\nVOILUTSequence:<>\nPixelData:<OW : 0>\n"));
}

TEST_F(ImageClasses, ShowAnExtraAttributeOnlyWhereTheyWereGivenOne) {
    // Each pair keeps only the DataSet part of the image, which is enough since that part holds
    // the table and the values.
    const std::pair<DataSet, const AttributeDescriptor&> extras[] = {
        {SCImageIOD(), attr::NumberOfFrames},   {CTImageIOD(), attr::NumberOfFrames},
        {CRImageIOD(), attr::NumberOfFrames},   {MRImageIOD(), attr::NumberOfFrames},
        {MRImageIOD(), attr::RescaleIntercept}, {MRImageIOD(), attr::RescaleSlope},
        {MRImageIOD(), attr::Rescaletype},      {CTImageIOD(), attr::Rescaletype},
    };
    for (const auto& [fresh, attribute] : extras) {
        SCOPED_TRACE(attribute.name);
        // "12" is valid for numbers and for plain text alike, so one value serves for the whole
        // list, and its even length needs no padding.
        const std::string element = implicitElement(attribute.tag, "12");
        // Shares the table of `fresh` but not its values, so `fresh` stays without the extra
        // element for the comparison below.
        DataSet image(fresh.table());
        decode(element, image, implicitVR);
        EXPECT_THAT(image.toString(), HasSubstr(std::string(attribute.name) + ":12\n"));

        std::string written = encode(image, implicitVR);
        // An ASSERT, because the next line erases at the place found, and erase would throw if
        // there were none.
        ASSERT_THAT(written, HasSubstr(element));
        // With the bytes of the extra element cut out, the rest must equal what the untouched
        // image writes. So the element adds itself and brings no other along.
        EXPECT_EQ(written.erase(written.find(element), element.size()), encode(fresh, implicitVR));
    }
}

TEST_F(ImageClasses, AreWrittenUnderTheirOwnSOPClass) {
    const std::pair<ImageClass, const char*> classes[] = {
        {ImageClass::SC, "=SecondaryCaptureImageStorage"},    {ImageClass::CT, "=CTImageStorage"},
        {ImageClass::CR, "=ComputedRadiographyImageStorage"}, {ImageClass::MR, "=MRImageStorage"},
        {ImageClass::XA, "=XRayAngiographicImageStorage"},
    };
    for (const auto& [imageClass, name] : classes) {
        const std::string file = SampleImage{.imageClass = imageClass}.writeTo(folder / "image");
        // Another program reads the file here. It prints the name that it knows for the UID, so a
        // wrong UID cannot be hidden by a matching mistake in our own reader.
        EXPECT_THAT(outputOf("dcmdump +P SOPClassUID " + file), HasSubstr(name));

        const auto image = DFileContext(file, platform::Links::Follow).read();
        EXPECT_EQ(image->getTransferSyntaxes().size(), 6);
        // The cast to the patient module has to succeed for each of the classes, since they share
        // it.
        EXPECT_EQ(dynamic_cast<const AbstractPatientMod&>(*image).toStringPatientsName(), "Doe, Jane");
    }
}

TEST_F(ImageClasses, NameThePixelDataOfAFileThatEndsBeforeThem) {
    const std::string file = folder / "image";
    for (const ImageClass imageClass : allImageClasses) {
        const SampleImage recipe{.imageClass = imageClass};
        // Made by the same recipe as the file below, so these bytes are the tail of that file.
        // This relies on the file being written in implicit VR and on the recipe giving the same
        // image each time.
        const std::string dataSet = encode(recipe.make()->content(), implicitVR);
        const std::string whole = readFile(recipe.writeTo(file));
        // What precedes the data set: preamble, "DICM" and meta group. If the file had 1000 bytes
        // and the data set 700, it would be the first 300. Put before a shortened data set, it
        // makes a file that is whole up to the cut.
        const std::string meta = whole.substr(0, whole.size() - dataSet.size());

        // Where it misses nothing else that it requires, it is read without them.
        for (const std::string& shortened : shortenedBeforePixels(dataSet)) {
            SCOPED_TRACE(std::to_string(shortened.size()) + " bytes of " +
                         recipe.make()->getSOPClassUID().text);
            writeFile(file, meta + shortened);
            // Two outcomes are right: the image is read and has no Pixel Data, or it is refused
            // and the message names them. Any other cause fails the comparison, and an exception
            // of another type ends the test.
            try {
                EXPECT_FALSE(
                    DFileContext(file, platform::Links::Follow).read()->content().has(attr::PixelData));
            } catch (const DFileException& failure) {
                EXPECT_EQ(failure.cause, "Data Element Type Protocol not met [(7FE0,0010) PixelData]");
            }
        }
    }
}

TEST_F(ImageClasses, ReadAFileCutShortAsEndingInsideThePartThatItCuts) {
    const std::string ct = readFile(pydicomFile("test_files/CT_small.dcm"));
    const std::string jpeg = readFile(pydicomFile("test_files/JPEG-lossy.dcm"));
    // The position that follows is where the failed read began, not where the file ends. Cut at
    // 154, the file holds 2 bytes of a length field that starts at 152, so the message says 0x98.
    // The element offset beside it, 0x90, is where the header begins.
    const std::string readFailure = "DStream Read Error: read failed at position 0x";
    // CT_small's Pixel Data, in explicit VR, have their header at 0x1890; JPEG-lossy's Source Image Sequence
    // and Pixel Data, of undefined length, at 0x354 and 0xBA2, with fragments from 0xBAE on.
    const std::tuple<const std::string&, std::size_t, std::string> cases[] = {
        {ct, 4, readFailure + "00000000: the file ends inside its preamble"},
        {ct, 130, readFailure + "00000080: the file ends inside the \"DICM\" after its preamble"},
        {ct, 132,
         "Data Element Type Protocol not met: the file ends before its meta group ends "
         "[(0002,0000) GroupLength]"},
        {ct, 140,
         readFailure + "0000008C: the file ends inside the value of the element at offset 0x00000084 "
                       "[(0002,0000) GroupLength]"},
        {ct, 150, "the file ends inside the header of the element at offset 0x00000090"},
        {ct, 154,
         readFailure + "00000098: the file ends inside the header of the element at offset 0x00000090 "
                       "[(0002,0001) FileMetaInformationVersion]"},
        {ct, 0x8AA,
         readFailure + "000008A0: the file ends inside the value of the element at offset "
                       "0x00000898 [(0020,000D) StudyInstanceUID]"},
        {ct, 0x1899,
         readFailure + "00001898: the file ends inside the header of the element at offset "
                       "0x00001890 [(7FE0,0010) PixelData]"},
        {ct, 0x1900,
         readFailure + "0000189C: the file ends inside the value of the element at offset "
                       "0x00001890 [(7FE0,0010) PixelData]"},
        {jpeg, 0x360,
         "Data Element Type Protocol not met: the file ends inside the value of the element at "
         "offset 0x00000354 [(0008,2112) SourceImageSequence]"},
        {jpeg, 0xBB6,
         "Item Encoding Protocol not met: the file ends inside the value of the element at offset "
         "0x00000BA2 [(7FE0,0010) PixelData]"},
        {jpeg, 0xBC8,
         readFailure + "00000BBE: the file ends inside the value of the item at offset "
                       "0x00000BB6 [(7FE0,0010) PixelData]"},
    };
    const std::string file = folder / "image";
    // The sizes step through the start of a file: the preamble takes 128 bytes and "DICM" 4, so
    // the first element is at 132, or 0x84. Its header of 8 bytes ends at 140, which leaves its
    // value missing in the file of 140 bytes. The next element starts at 144, or 0x90.
    for (const auto& [whole, size, cause] : cases) {
        SCOPED_TRACE(size);
        writeFile(file, whole.substr(0, size));
        EXPECT_THAT([&] { DFileContext(file, platform::Links::Follow).read(); },
                    testing::Throws<DFileException>(testing::Field(&DFileException::cause, cause)));
        // Reading the attributes alone has to find the same fault in the same words, even where
        // the cut lies in the pixels.
        EXPECT_THAT([&] { DFileContext(file, platform::Links::Follow).readAttributes(); },
                    testing::Throws<DFileException>(testing::Field(&DFileException::cause, cause)));
    }
}

TEST_F(ImageClasses, SayWhereAFileCutShortPast4GiBEndsByItsWholeOffset) {
    const std::string ct = readFile(pydicomFile("test_files/CT_small.dcm"));
    // Where CT_small's Pixel Data begin. A value of the longest defined length there, in a hole of the file
    // system, carries what follows it past 4 GiB: a private value before the Pixel Data, or the Pixel Data
    // themselves before padding. A whole read would hold those pixels, and so only the attributes are read.
    constexpr std::size_t longValue = 0x1890;
    // The length FE FF FF FF is 0xFFFFFFFE. One more would be 0xFFFFFFFF, which DICOM keeps for an
    // undefined length.
    const std::string privateHeader = bytes("99 00 10 10 'OB' 00 00 FE FF FF FF");
    const std::string pixelsHeader = bytes("E0 7F 10 00 'OW' 00 00 FE FF FF FF");
    const std::string padding = bytes("FC FF FC FF 'OB' 00 00 02 00 00 00 00 00");
    // The Pixel Data element of the file with all that follows it, to be set behind the long
    // value.
    const std::string movedPixels = ct.substr(longValue);
    const std::string readFailure = "DStream Read Error: read failed at position ";
    const struct {
        // A reference, so that the loop can tell by the address which header a case uses. With a
        // copy in its place that test would never be true, and the whole reads would silently be
        // left out.
        const std::string& header;
        // What stands behind the long value, cut short at a different place in each case.
        std::string tail;
        std::string cause;
    } cases[] = {
        {privateHeader, movedPixels.substr(0, 9),
         readFailure + "0x1000018A2: the file ends inside the header of the element at offset 0x10000189A "
                       "[(7FE0,0010) PixelData]"},
        {privateHeader, movedPixels.substr(0, 0x20),
         readFailure + "0x1000018A6: the file ends inside the value of the element at offset 0x10000189A "
                       "[(7FE0,0010) PixelData]"},
        {privateHeader, movedPixels.substr(0, 5),
         "the file ends inside an element at offset 0x10000189A, or holds 5 bytes after its last element "
         "that make no element"},
        {pixelsHeader, padding.substr(0, 13),
         readFailure + "0x1000018A6: the file ends inside the value of the element at offset 0x10000189A "
                       "[(FFFC,FFFC)]"},
    };
    const std::string file = folder / "image";
    // The element after the hole starts at 0x10000189A. With 9 bytes of it, tag, VR and two
    // reserved bytes fill 8, and the read of the length fails at 0x1000018A2. With 0x20 bytes the
    // 12 bytes of header are there, and the value fails at 0x1000018A6. Five bytes are too few for
    // any header.
    for (const auto& [header, tail, cause] : cases) {
        SCOPED_TRACE(cause);
        writeFile(file, ct.substr(0, longValue) + header);
        // In 32 bits the sum would wrap, and the file would end inside the long value's header.
        const std::uint64_t tailStart = longValue + header.size() + 0xFFFF'FFFEu;
        // Lengthens the file with zeros without writing them. Where the file system has no holes,
        // the test needs more than 4 GiB of space.
        std::filesystem::resize_file(file, tailStart);
        // Opened to append, so that the tail lands behind the hole. The stream is a temporary and
        // closes at the end of the statement, before the size is checked.
        std::ofstream(file, std::ios::binary | std::ios::app) << tail;
        ASSERT_EQ(std::filesystem::file_size(file), tailStart + tail.size());
        EXPECT_THAT([&] { DFileContext(file, platform::Links::Follow).readAttributes(); },
                    testing::Throws<DFileException>(testing::Field(&DFileException::cause, cause)));
        // Only here can the whole image be read as well, because the long value is a private one
        // and not the pixels.
        if (&header == &privateHeader) {
            EXPECT_THAT([&] { DFileContext(file, platform::Links::Follow).read(); },
                        testing::Throws<DFileException>(testing::Field(&DFileException::cause, cause)));
        }
    }
}

TEST_F(ImageClasses, HoldASharedAttributeOnceAndReachItThemselves) {
    SCImageIOD capture;
    // Both references are views of the one image and not copies. What is set through one module
    // must therefore be seen through the other, and through the image itself.
    AbstractSCImageEquipmentMod& equipment = capture;
    const AbstractGeneralSeriesMod& series = capture;
    // Asked before anything is set, so that the later answer can only come from the other module's
    // setter.
    EXPECT_FALSE(series.hasModality());
    equipment.setModality("OT");
    EXPECT_TRUE(series.hasModality());
    EXPECT_EQ(series.toStringModality(), "OT");
    capture.setModality("XC");
    EXPECT_EQ(equipment.toStringModality(), "XC");

    // Getters can be called for attributes that were never set: they answer with 0, an empty list
    // or empty text, and do not throw. A caller who needs to know the difference has to ask the
    // `has` method.
    EXPECT_EQ(CTImageIOD().getBitsStored().value, 0);
    EXPECT_FALSE(CRImageIOD().hasBodyPartExamined());
    EXPECT_TRUE(MRImageIOD().getImageType().values.empty());
    EXPECT_EQ(XRayAngiographicImageIOD().toStringPhotometricInterpretation(), "");
}

TEST_F(ImageClasses, TakeOverWhatAnImageOfTheSameClassHolds) {
    const auto target = SampleImage{}.make();
    // Set in the target only, to see that assign keeps what the source does not hold.
    target->content().set(attr::StationName, "HERE");
    const auto source = SampleImage{.instanceUID = "1.2.3.4.6", .rows = 9}.make();

    target->assign(*source);
    // Rows is in the source and so replaces the target's value.
    EXPECT_EQ(target->content().toString(attr::Rows), "9");
    EXPECT_EQ(target->content().toString(attr::StationName), "HERE");

    const auto other = SampleImage{.imageClass = ImageClass::MR, .instanceUID = "1.2.3.4.7"}.make();
    // The image types have to match. Otherwise the cast inside assign throws, and no attempt is
    // made to take over the attributes that both classes have.
    EXPECT_THROW(target->assign(*other), std::bad_cast);
}

TEST_F(ImageClasses, RequirePatientIDOnlyBehindItsModulesProbe) {
    using namespace attr;
    // ReferencedPatientSequence is the probe: only when it is present does the module count as
    // present and PatientID as required. Here it is missing, and the other three are accepted
    // without the ID.
    EXPECT_NO_THROW(decodeEmpty<CTImageIOD>({PatientsName, PatientsBirthDate, PatientsSex}));
    EXPECT_NO_THROW(decodeEmpty<CTImageIOD>(
        {ReferencedPatientSequence, PatientsName, PatientID, PatientsBirthDate, PatientsSex}));
    // The same list as in the call before, less PatientID, so that nothing else can be the reason
    // for the refusal.
    EXPECT_THAT(
        [] {
            decodeEmpty<CTImageIOD>(
                {ReferencedPatientSequence, PatientsName, PatientsBirthDate, PatientsSex});
        },
        failsWith(missingElement));
}

TEST_F(ImageClasses, RequireWhatIsTheirOwnBehindASharedProbe) {
    using namespace attr;

    // ImageType probes General Image and the module of the class.
    EXPECT_NO_THROW(decodeEmpty<CRImageIOD>({ImageType, ImageNumber}));
    // These pairs differ by one attribute: the list is accepted with it and refused without it.
    // Here that is ImageNumber, which General Image requires.
    EXPECT_THROW(decodeEmpty<CRImageIOD>({ImageType}), DDETypeException);
    EXPECT_NO_THROW(decodeEmpty<CTImageIOD>({ImageType, KVP, ImageNumber, RescaleIntercept, RescaleSlope}));
    // RescaleSlope is left out, which the CT module requires once ImageType is there.
    EXPECT_THROW(decodeEmpty<CTImageIOD>({ImageType, KVP, ImageNumber, RescaleIntercept}), DDETypeException);
    EXPECT_NO_THROW(decodeEmpty<MRImageIOD>({ImageType, ScanningSequence, SequenceVariant, ScanOptions,
                                             MRAcquisitionType, EchoTime, EchoTrainLength, ImageNumber}));
    // Lacks ScanOptions. An empty element would do, as the accepted list shows, but the element
    // has to be there.
    EXPECT_THROW(decodeEmpty<MRImageIOD>({ImageType, ScanningSequence, SequenceVariant, MRAcquisitionType,
                                          EchoTime, EchoTrainLength, ImageNumber}),
                 DDETypeException);
    EXPECT_NO_THROW(
        decodeEmpty<XRayAngiographicImageIOD>({ImageType, ImageNumber, PixelIntensityRelationship}));
    // PixelIntensityRelationship is what the class adds to the shared requirements.
    EXPECT_THROW(decodeEmpty<XRayAngiographicImageIOD>({ImageType, ImageNumber}), DDETypeException);

    // Modality probes SC Image Equipment, but is itself required only behind SeriesDate.
    EXPECT_NO_THROW(decodeEmpty<SCImageIOD>({Modality, ConversionType}));
    // Modality alone makes the equipment module present, and that module then misses its
    // ConversionType.
    EXPECT_THROW(decodeEmpty<SCImageIOD>({Modality}), DDETypeException);
    // The reverse: SeriesDate makes the series module present, and now it is Modality that is
    // missing.
    EXPECT_THROW(decodeEmpty<SCImageIOD>({SeriesDate, ConversionType, SeriesInstanceUID, SeriesNumber}),
                 DDETypeException);

    EXPECT_NO_THROW(decodeEmpty<CRImageIOD>({BodyPartExamined, ViewPosition}));
    // BodyPartExamined works as a probe too, and ViewPosition is what it calls for.
    EXPECT_THROW(decodeEmpty<CRImageIOD>({BodyPartExamined}), DDETypeException);
}

TEST_F(ImageClasses, RefuseAWrongNumberOfValues) {
    // Takes a temporary image, as each is used for a single value. The values are well formed, so
    // only their number can be wrong.
    const auto refuses = [](DataSet&& image, const AttributeDescriptor& attribute, std::string_view value) {
        EXPECT_THROW(decode(implicitElement(attribute.tag, value), image, implicitVR), DVREncodingException)
            << attribute.name;
    };
    // One value where two directions belong. The lines below give two coordinates for three, three
    // numbers for four, four shapes where three are the most, and three dimensions where two are.
    refuses(SCImageIOD(), attr::PatientOrientation, "A ");
    refuses(CTImageIOD(), attr::ImagePositionPatient, R"(1\2 )");
    refuses(MRImageIOD(), attr::AcquisitionMatrix, bytes("00 01 00 00 00 01"));
    refuses(XRayAngiographicImageIOD(), attr::ShutterShape, R"(A\B\C\D )");
    refuses(XRayAngiographicImageIOD(), attr::FieldOfViewDimensions, R"(1\2\3 )");
}

TEST_F(ImageClasses, WriteAPixelValueAsSignedOnlyForSignedPixels) {
    CTImageIOD image;
    // The bytes are FF FF in both cases, so only the VR tells a reader whether they mean -1 or
    // 65535. Until PixelRepresentation is set, the pixels count as unsigned.
    image.setPixelPaddingValue(-1);
    EXPECT_THAT(encode(image, ExplicitVRLittleEndian::syntax),
                HasSubstr(bytes("28 00 20 01 'US' 02 00 FF FF")));
    image.setPixelRepresentation(1);
    EXPECT_THAT(encode(image, ExplicitVRLittleEndian::syntax),
                HasSubstr(bytes("28 00 20 01 'SS' 02 00 FF FF")));
}

TEST_F(ImageClasses, WriteATablesDescriptorAsSignedWhereItsInputCanBeNegative) {
    // All descriptors get the same three numbers, so that one pattern of bytes finds each of them
    // below.
    Seq_005D modalityTable;
    modalityTable.setLUTDescriptor({2, 0, 16});
    Seq_005E voiTable;
    voiTable.setLUTDescriptor({2, 0, 16});

    // The pixels have 12 bits. The VRs are those of the palette, any modality table and the VOI table.
    const struct {
        // With 12 bits the stored pixels run from 0 to 4095 for 0, and from -2048 to 2047 for 1.
        // They are the input of the palette and of a modality table, whose VRs follow from this
        // field alone.
        std::uint16_t representation;
        // The input of the VOI table is the pixel after slope and intercept, so its sign depends
        // on the lowest result. From 0 to 4095, slope -1 and intercept 4094 reach -1, hence SS,
        // while 4095 reaches just 0, hence US. Signed pixels with 0.5 and 1024 give -2048 * 0.5 +
        // 1024 = 0, hence US again.
        const char* slope;
        const char* intercept;
        // With a modality table the VOI table takes that table's output, so its descriptor is US
        // even for signed pixels.
        bool hasModalityTable;
        const char* vrs;
    } cases[] = {
        {0, "", "", false, "USUS"},       {1, "", "", false, "SSSS"},
        {0, "1", "-1024", false, "USSS"}, {0, "-1", "+4094", false, "USSS"},
        {0, "-1", "4095", false, "USUS"}, {1, "0.5", "1024", false, "SSUS"},
        {0, "", "", true, "USUSUS"},      {1, "", "", true, "SSSSUS"},
    };
    for (const auto& [representation, slope, intercept, hasModalityTable, vrs] : cases) {
        CRImageIOD image;
        image.setBitsStored(12);
        image.setPixelRepresentation(representation);
        image.setRescaleSlope(slope);
        image.setRescaleIntercept(intercept);
        image.setRedPaletteColorLookupTableDescriptor({2, 0, 16});
        // The flag serves as the length of the list: true gives one copy of the table, false an
        // empty sequence.
        image.setModalityLUTSequence(std::list(hasModalityTable, modalityTable));
        image.setVOILUTSequence({voiTable});

        const std::string written = encode(image, ExplicitVRLittleEndian::syntax);
        // The length 6 and the values 2, 0 and 16, as they follow the VR in explicit little
        // endian.
        const std::string afterVR = bytes("06 00  02 00 00 00 10 00");
        std::string found;
        // The VR is the two bytes before each match. The matches come in file order, by rising
        // tags: palette, modality table, VOI table. "USSS" therefore means an unsigned palette and
        // a signed VOI table.
        for (auto at = written.find(afterVR); at != written.npos; at = written.find(afterVR, at + 1))
            found += written.substr(at - 2, 2);
        EXPECT_EQ(found, vrs) << representation << " " << slope << " " << intercept;
    }
}

TEST_F(ImageClasses, WriteAFrameIncrementPointerAsATag) {
    const auto image = SampleImage{.imageClass = ImageClass::XA, .frames = 2}.make();
    // A tag is stored as two numbers of 16 bits, group first. (0018,1063) becomes 18 00 63 10
    // here, where one number of 32 bits would give 63 10 18 00.
    EXPECT_THAT(encode(image->content(), implicitVR),
                HasSubstr(bytes("28 00 09 00 04 00 00 00 18 00 63 10")));
    // In big endian the bytes are swapped within each half, and the group still comes first.
    EXPECT_THAT(encode(image->content(), ExplicitVRBigEndian::syntax),
                HasSubstr(bytes("00 28 00 09 'AT' 00 04 00 18 10 63")));
}

} // namespace
