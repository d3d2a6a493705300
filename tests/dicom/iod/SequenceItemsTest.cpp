/*
 * Builds an angiographic image whose sequences, nested up to three deep, hold distinctive values,
 * and checks that the items come through encoding and decoding in each listed transfer syntax.
 * Small builders make the items, `angiogramFor` hangs them on a sample image, and a Python script
 * lists them again through pydicom for comparison with one fixed text. The builders' literals and
 * that text therefore have to change together. The other tests cover what items write when empty,
 * what they demand when read, and how they are dumped.
 */
#include "dicom/iod/xa/XRayAngiographicImageIOD.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"

#include <cstring>

namespace {

using namespace dicom;
using namespace test;
using testing::HasSubstr;

class SequenceItems : public LibraryTest {};

// Works for any item type with a `setCodeValue`. The other code attributes stay unset, so they are
// missing from the pydicom listing but show as empty lines in a dump.
template <class Item>
Item coded(const SH& codeValue) {
    Item item;
    item.setCodeValue(codeValue);
    return item;
}

Seq_0022 contrastRoute() {
    auto route = coded<Seq_0022>("ROUTE");
    route.setAdditionalDrugSequence({coded<Seq_0023>("DRUG")});
    route.setContrastBolusStartTime("101112");
    route.setContrastFlowRates({"1.5", "2"});
    return route;
}

// The values expose mistakes in byte order and sign: 258 is 0x0102 and would read as 513 if its
// bytes were swapped, and -3 needs a signed holder. 0.5 and -1.25 are exact in binary, so they
// print without rounding.
Seq_0025 mask() {
    Seq_0025 item;
    item.setMaskOperation("AVG_SUB");
    item.setApplicableFrameRange({1, 258});
    item.setMaskSubPixelShift({0.5F, -1.25F});
    item.setTIDOffset(-3);
    return item;
}

Seq_0026 device() {
    auto item = coded<Seq_0026>("CATHETER");
    item.setInterMakerDistance("12.5");
    return item;
}

Seq_0027 therapy() {
    Seq_0027 item;
    item.setInterventionalStatus("POST");
    item.setInterventionDrugCodeSequence({coded<Seq_0028>("HEPARIN")});
    item.setRadiopharmaceuticalRouteCodeSequence({coded<Seq_0029>("VEIN")});
    return item;
}

// Built from the innermost item outwards, because each setter is given items that are already
// complete.
Seq_0052 anatomicRegion() {
    Seq_0056 reference;
    reference.setReferencedSOPClassUID("1.2.5");
    reference.setReferencedSOPInstanceUID("1.2.6");
    Seq_0054 structure;
    structure.setReferencedImageSequence({reference});
    structure.setPrimaryAnatomicStructureModifierSequence({coded<Seq_0055>("LEFT")});
    structure.setRWavePointer({3, 4});
    Seq_0052 region;
    region.setAnatomicRegionModifierSequence({coded<Seq_0053>("UPPER")});
    region.setPrimaryAnatomicStructureSequence({structure});
    return region;
}

// The -1 is stored as the word 0xFFFF. A dump shows it as -1, while the Python listing reads
// unsigned words and shows 65535.
Seq_005E voiTable() {
    Seq_005E table;
    table.setLUTDescriptor({2, 0, 16});
    table.setLUTData({1, -1});
    return table;
}

// Encapsulated pixel data: an empty offset table item (8 bytes), one fragment of 4 bytes (12 with
// its header) and the closing delimiter (8), 28 bytes or 14 words in all. The byte count has to
// stay even, or the halved word count would be too small for the copy.
OW oneFragment(const TransferSyntax& syntax) {
    const std::string items =
        bytes("FE FF 00 E0 00 00 00 00  FE FF 00 E0 04 00 00 00 FF D8 FF D9  FE FF DD E0 00 00 00 00");
    // Only the address of the syntax is kept, so the syntax must outlive the returned pixels.
    OW pixels{.words = std::vector<std::uint16_t>(items.size() / 2), .rawSyntax = &syntax};
    std::memcpy(pixels.words.data(), items.data(), items.size());
    return pixels;
}

XRayAngiographicImageIOD angiogramFor(const TransferSyntax& syntax) {
    XRayAngiographicImageIOD image;
    image.copyFromSOP(SampleImage{.imageClass = ImageClass::XA, .frames = 2}.make()->content());
    image.setContrastBolusAgentSequence({coded<Seq_0021>("IODINE")});
    image.setContrastBolusAdministrationRouteSequence({contrastRoute()});
    image.setMaskSubtractionSequence({mask()});
    image.setDeviceSequence({device()});
    image.setInterventionalTherapySequence({therapy()});
    image.setAnatomicRegionSequence({anatomicRegion()});
    image.setVOILUTSequence({voiTable()});
    // Other syntaxes keep the sample's own pixels; only those with raw pixel data need the
    // fragment form.
    if (syntax.rawPixelData)
        image.setPixelData(oneFragment(syntax));
    return image;
}

// Top-level elements have an empty path and are skipped, so only what lies inside items is
// printed. `read_dataset` asks for implicit and little endian, the opposites of the two flags
// passed in, hence the two negations.
constexpr const char* listItems = R"(
import numpy, pydicom, sys
file, explicit, bigEndian = sys.argv[1], sys.argv[2] == '1', sys.argv[3] == '1'
def show(path, dataSet):
    for element in dataSet:
        if element.VR == 'SQ':
            for item in element.value:
                show(path + [element.keyword.removesuffix('Sequence')], item)
        elif path:
            value = numpy.frombuffer(element.value, '<u2').tolist() if element.VR == 'OW' else element.value
            print('/'.join(path + [element.keyword]), value)
show([], pydicom.filereader.read_dataset(open(file, 'rb'), not explicit, not bigEndian))
)";

// Lines follow ascending tags, not the order of the setters, and use pydicom's keywords. That is
// why the value of `setInterventionalStatus` appears as InterventionStatus.
constexpr const char* itemsOfTheAngiogram = R"(AnatomicRegion/AnatomicRegionModifier/CodeValue UPPER
AnatomicRegion/PrimaryAnatomicStructure/ReferencedImage/ReferencedSOPClassUID 1.2.5
AnatomicRegion/PrimaryAnatomicStructure/ReferencedImage/ReferencedSOPInstanceUID 1.2.6
AnatomicRegion/PrimaryAnatomicStructure/PrimaryAnatomicStructureModifier/CodeValue LEFT
AnatomicRegion/PrimaryAnatomicStructure/RWavePointer [3, 4]
ContrastBolusAgent/CodeValue IODINE
ContrastBolusAdministrationRoute/CodeValue ROUTE
ContrastBolusAdministrationRoute/AdditionalDrug/CodeValue DRUG
ContrastBolusAdministrationRoute/ContrastBolusStartTime 101112
ContrastBolusAdministrationRoute/ContrastFlowRate [1.5, 2]
Intervention/InterventionDrugCode/CodeValue HEPARIN
Intervention/InterventionStatus POST
Intervention/AdministrationRouteCode/CodeValue VEIN
VOILUT/LUTDescriptor [2, 0, 16]
VOILUT/LUTData [1, 65535]
MaskSubtraction/MaskOperation AVG_SUB
MaskSubtraction/ApplicableFrameRange [1, 258]
MaskSubtraction/MaskSubPixelShift [0.5, -1.25]
MaskSubtraction/TIDOffset -3
Device/CodeValue CATHETER
Device/InterMarkerDistance 12.5
)";

TEST_F(SequenceItems, SurviveEachSyntaxAndMeanTheSameToAnotherReader) {
    for (const TransferSyntax* syntax : allTransferSyntaxes) {
        SCOPED_TRACE(syntax->uid);
        const XRayAngiographicImageIOD image = angiogramFor(*syntax);
        const std::string written = encode(image, *syntax);

        XRayAngiographicImageIOD read;
        decode(written, read, *syntax);
        // A mistake made alike in writing and reading would pass this round trip; the pydicom
        // listing below is there to catch it.
        EXPECT_EQ(encode(read, *syntax), written);
        EXPECT_EQ(read.getPixelData().words, image.getPixelData().words);

        writeFile(folder / "image", written);
        // The flags become command line arguments after the file name: explicit little endian
        // gives 1 and 0.
        const std::string layout =
            concatNumber(" ", syntax->explicitVR) + concatNumber(" ", syntax->bigEndian);
        EXPECT_EQ(runPython(listItems, folder / "image" + layout), itemsOfTheAngiogram);
    }
}

// A fresh item writes its required attribute with length zero and leaves out the rest: (0028,6101)
// or (0018,0038), then CS, then a length of 0. Reading is stricter about presence, so a data set
// without that attribute is refused.
TEST_F(SequenceItems, RequireAMaskOperationAndAnInterventionalStatus) {
    const TransferSyntax& syntax = ExplicitVRLittleEndian::syntax;
    Seq_0025 maskItem;
    Seq_0027 therapyItem;
    EXPECT_EQ(encode(maskItem, syntax), bytes("28 00 01 61 'CS' 00 00"));
    EXPECT_EQ(encode(therapyItem, syntax), bytes("18 00 38 00 'CS' 00 00"));
    EXPECT_THROW(decode("", maskItem, syntax), DDETypeException);
    EXPECT_THROW(decode("", therapyItem, syntax), DDETypeException);
}

// The same element is kept when read into a route item, but dropped without an error when it
// stands at the top level of an image.
TEST_F(SequenceItems, AloneHoldTheDetailsOfAContrastAdministration) {
    const TransferSyntax& syntax = ImplicitVRLittleEndian::syntax;
    const std::string volume = implicitElement(attr::ContrastBolusVolume.tag, "75");

    Seq_0022 route;
    decode(volume, route, syntax);
    EXPECT_EQ(encode(route, syntax), volume);

    XRayAngiographicImageIOD image;
    decode(volume, image, syntax);
    EXPECT_THAT(encode(image, syntax), testing::Not(HasSubstr(volume)));
}

// Nested items are wrapped in angle brackets, and unset attributes are still listed: the volume,
// which was not set, shows as 0.
TEST_F(SequenceItems, AreDumpedWithinTheirSequence) {
    EXPECT_EQ(voiTable().toString(), "LUTDescriptor:<2,0,16>\nLUTExplanation:\nLUTData:<1,-1>\n");
    EXPECT_THAT(contrastRoute().toString(),
                HasSubstr("AdditionalDrugSequence:<CodeValue:DRUG\nCodingSchemeDesignator:\nCodeMeaning:\n>\n"
                          "ContrastBolusVolume:0\nContrastBolusStartTime:10:11:12\n"));
}

} // namespace
