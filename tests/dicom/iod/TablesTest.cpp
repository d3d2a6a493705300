// Every table, down into its items, against two accounts of the standard that we did not write: pydicom's
// dictionary and dciodvfy's modules. What each test expects is where we knowingly depart from them.

#include "dicom/core/DStreamBuffer.h"
#include "dicom/dir/BasicDirectoryIOD.h"
#include "dicom/iod/cr/CRImageIOD.h"
#include "dicom/iod/ct/CTImageIOD.h"
#include "dicom/iod/mr/MRImageIOD.h"
#include "dicom/iod/sc/SCImageIOD.h"
#include "dicom/iod/xa/XRayAngiographicImageIOD.h"
#include "dicom/net/query/PatientRootQRMod.h"
#include "dicom/object/DICOMFileMetaInformationMod.h"
#include "dicom/print/BasicFilmBoxIOD.h"
#include "dicom/print/BasicFilmSessionIOD.h"
#include "dicom/print/BasicImageBoxIOD.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/support/Command.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace dicom;
using namespace test;

/// For each VR that can be listed, a legal value that a holder of a narrower VR would refuse.
const std::map<std::string_view, std::string> widestValues{
    {"AE", "A TITLE-OF 16..."},
    {"AS", "012Y"},
    {"AT", "AbCd"},
    {"CS", "A CODE_OF_16____"},
    {"DA", "20010203"},
    {"DS", "-1.23456789E+100"},
    {"FL", "AbCd"},
    {"IS", "-02147483648"},
    {"LO", std::string(64, '!')},
    {"LT", std::string(1024, '\n')},
    {"PN", std::string(99, '!')},
    {"SH", std::string(16, '!')},
    {"SS", "Ab"},
    {"ST", std::string(1024, '\n')},
    {"TM", "235959"},
    {"UI", std::string(64, '1')},
    {"UL", "AbCd"},
    {"US", "Ab"},
};

/// For each text VR, a value just beyond it that a holder of a wider VR would accept.
const std::map<std::string_view, std::string> beyondValues{
    {"AE", "A TITLE-OF 17...."},  {"AS", "0012Y"},
    {"CS", "A CODE_OF_17_____"},  {"DA", "1997.04.24"},
    {"DS", "-1.23456789E+1000"},  {"IS", "1.5"},
    {"LO", std::string(65, '!')}, {"LT", std::string(1025, '\n')},
    {"SH", std::string(17, '!')}, {"ST", std::string(1025, '\n')},
    {"TM", "11:22:33"},           {"UI", std::string(65, '1')},
};

/// The value that the attribute's holder reads from the bytes, or null if it refuses them.
std::unique_ptr<AttributeValue> read(const AttributeDescriptor& attribute, const std::string& bytes) {
    DStreamBuffer stream(std::as_bytes(std::span(bytes)));
    // Implicit VR fits here because only the value's bytes are in the stream; little endian
    // settles how the binary samples are read.
    ElementReader reader(stream, ImplicitVRLittleEndian::syntax);
    auto value = attribute.makeValue();
    try {
        // The header is made by hand, with no VR and the length of the whole string, so the holder
        // has to work out for itself how many values it was given.
        value->read(reader, {attribute.tag, {}, static_cast<std::uint32_t>(bytes.size())});
    } catch (const DException&) {
        return nullptr;
    }
    // Reading can succeed with a number of values that the attribute does not allow, so the count
    // is a second ground for refusal.
    return value->acceptsItsCount() ? std::move(value) : nullptr;
}

// Whether the holder takes `count` copies of the widest legal value of its VR. A wide value makes
// a holder that is narrower than its VR fail at every count, which then shows up as a wrong
// multiplicity.
bool accepts(const AttributeDescriptor& attribute, int count) {
    // Only the first two letters are looked up, so a VR that names alternatives is tried as its
    // first one.
    const auto widest = widestValues.find(attribute.vr.substr(0, 2));
    // A VR without a sample value, such as SQ, is taken to hold exactly one.
    if (widest == widestValues.end())
        return count == 1;
    // Binary samples all start with "Ab" and are simply run together, since their number follows
    // from the length: three US values are the 6 bytes "AbAbAb". Text values need a backslash
    // between them.
    const bool isBinary = widest->second.starts_with("Ab");
    return read(attribute, join(std::vector(count, widest->second), isBinary ? "" : "\\")) != nullptr;
}

/// For each binary VR, a value whose top bit is set, and whether the VR reads it as negative.
const std::map<std::string_view, std::pair<std::string, bool>> topBitValues{
    {"SS", {std::string("\0\x80", 2), true}},
    {"US", {std::string("\0\x80", 2), false}},
    {"UL", {std::string("\0\0\0\x80", 4), false}},
};

/// Whether the holder is as narrow as the VR: among as few values as it takes, it refuses a text just
/// beyond the VR, and reads a word with the VR's sign.
bool isTight(const AttributeDescriptor& attribute) {
    // The smallest count that works comes first, because an attribute that needs three values
    // would refuse a single one for its count alone, and that would look like tightness. The limit
    // of 9 ends the search even if nothing is accepted.
    int count = 1;
    while (count < 9 && !accepts(attribute, count))
        ++count;
    if (const auto beyond = beyondValues.find(attribute.vr); beyond != beyondValues.end()) {
        // Only the first value is too wide and the others are legal, so a refusal can be put down
        // to that one value. The lookup with `at` needs every VR in `beyondValues` to be in
        // `widestValues` too.
        std::vector values(count, widestValues.at(attribute.vr));
        values.front() = beyond->second;
        return !read(attribute, join(values, "\\"));
    }
    if (const auto topBit = topBitValues.find(attribute.vr); topBit != topBitValues.end()) {
        const auto& [bytes, isNegative] = topBit->second;
        const auto value = read(attribute, join(std::vector(count, bytes), ""));
        // The sign is judged from the dump: the bytes 00 80 are the word 0x8000, which prints as
        // -32768 from a signed holder and as 32768 from an unsigned one. A refused value counts as
        // not tight.
        return value && (value->toString().find('-') != std::string::npos) == isNegative;
    }
    // VRs in neither table, such as PN, AT, FL and SQ, are not tested for tightness and pass.
    return true;
}

/// A line for each attribute, with the fields of `Row` below.
void list(std::ostream& lines, const std::string& owner, const DataSet& fresh) {
    // Encoded once for all the rows; it shows which attributes an object writes before anything
    // has been set.
    const std::string written = encode(fresh, ImplicitVRLittleEndian::syntax);

    for (const auto& [attribute, form, gate, probes] : fresh.table().rows()) {
        // Any read form besides the two required ones is reported as type 3.
        const int type = form.read == ReadForm::Type1 ? 1 : form.read == ReadForm::Type2 ? 2 : 3;
        // The tag goes out as one decimal number, group in the upper 16 bits: (0008,0023) becomes
        // 524323, which the scripts turn back into 00080023.
        lines << owner << ',' << attribute->name << ','
              << (attribute->tag.group << 16 | attribute->tag.element) << ',' << attribute->vr << ',' << type
              << ',' << holdsElement(written, *attribute) << ',';
        // Accepted counts are written as digits without separators, so "3" means exactly three
        // values and "123456789" any number tried. Going past 9 would make the field ambiguous.
        for (int count = 1; count <= 9; ++count)
            if (accepts(*attribute, count))
                lines << count;
        lines << ',' << isTight(*attribute) << '\n';

        // Sequences are followed into a fresh, empty item, with the owner growing like a path,
        // such as "CT/ContrastBolusAgentSequence". The recursion ends at tables that hold no
        // further sequences.
        if (const AttributeTable* items = attribute->defaultValue().itemTable())
            list(lines, owner + "/" + std::string(attribute->name), DataSet(*items));
    }
}

// Shared start of every script. The fields of `Row` must match, in number and order, what `list`
// writes. `verify` returns the group and element of each matching complaint, plus whatever the
// complaint's own pattern captures. `show` first gathers the owners of each finding, then the
// findings that share the same owners, and prints an empty line before them, which is why the
// expected texts begin with a line break.
constexpr const char* readRows = R"(
import collections, pydicom, re, subprocess, sys, textwrap
Row = collections.namedtuple('Row', 'owner name tag vr type written counts tight')
rows = [Row(*line.split(',')) for line in open(sys.argv[1] + 'rows').read().splitlines()]
rows = [row._replace(tag=int(row.tag)) for row in rows]
names = {row.tag: row.name for row in rows}
images = dict(SC='7', CT='2', CR='1', MR='4', XA='12.1')

def verify(dataSet, image, complaint):
    dataSet.SOPClassUID = '1.2.840.10008.5.1.4.1.1.' + images[image]
    dataSet.is_implicit_VR = dataSet.is_little_endian = True
    dataSet.save_as(sys.argv[1] + 'file')
    report = subprocess.run(['dciodvfy', '-new', sys.argv[1] + 'file'], capture_output=True, text=True).stderr
    return re.findall(r'\((\w{4}),(\w{4})\)> - ' + complaint, report)

def departures(row, type):
    """Name=1 for another type; -Name if a fresh object lacks what it requires, +Name if it has more."""
    if row.type != type:
        yield f'{row.name}={row.type}'
    if (row.written == '1') != (row.type != '3'):
        yield ('+' if row.written == '1' else '-') + row.name

def show(findings):
    """Each finding once, after all that it is true of."""
    owners, lines = collections.defaultdict(list), collections.defaultdict(list)
    for owner, finding in dict.fromkeys(findings):
        owners[finding].append(owner)
    for finding in sorted(owners):
        lines[' '.join(owners[finding])].append(finding)
    print()
    for line in sorted(lines):
        print(textwrap.fill(line + ': ' + ' '.join(lines[line]), 108, subsequent_indent='    '))
)";

// Lists the tables of all classes into a file, runs the given script on it and returns what the
// script prints.
std::string checkRows(const std::string& script) {
    // The first five names must be the keys of `images` in the script, which decides what goes to
    // the validator. The order here is also the order in which owners appear in the findings.
    const std::pair<const char*, DataSet> classes[] = {
        {"SC", SCImageIOD()},
        {"CT", CTImageIOD()},
        {"CR", CRImageIOD()},
        {"MR", MRImageIOD()},
        {"XA", XRayAngiographicImageIOD()},
        {"Meta", DICOMFileMetaInformationMod()},
        {"Directory", BasicDirectoryIOD()},
        {"FilmSession", BasicFilmSessionIOD()},
        {"FilmBox", BasicFilmBoxIOD()},
        {"ImageBox", BasicImageBoxIOD()},
        {"Query", PatientRootQRMod()},
    };
    std::ostringstream lines;
    for (const auto& [name, fresh] : classes)
        list(lines, name, fresh);

    // Has to live until the script has run, since both the rows and the files made for the
    // validator are kept in it.
    const TemporaryFolder folder;
    writeFile(folder / "rows", lines.str());
    // Joining an empty name leaves a separator at the end of the path, so the scripts can append
    // "rows" or "file" directly.
    return runPython(readRows + script, folder / "");
}

// Names are compared without case, spaces, punctuation or the letter s, so ContrastFlowRates
// equals "Contrast Flow Rate". The dictionary's multiplicity is turned into the digits that `list`
// writes: "3" becomes 3, "1-3" becomes 123 and "1-n" all nine.
TEST(Tables, AgreeWithAnotherDictionaryOnTagsVRsAndMultiplicities) {
    const std::string findings = checkRows(R"(
def plain(name):
    """The standard has since dropped many an s. Where it has renamed more, the tag is spelt out below."""
    return re.sub('[^a-rt-z]', '', name.lower())

def disagreements(row):
    try:
        vr, vm, name, *_ = pydicom.datadict.get_entry(row.tag)
    except KeyError:
        yield 'Unknown', f'{row.name}={row.tag:08X}'
        return
    low, high = re.fullmatch(r'(\d+)-?(.*)', vm).groups()
    counts = '123456789' if 'n' in high else '123456789'[int(low) - 1:int(high or low)]
    if plain(name) != plain(row.name):
        yield 'Name', f'{row.name}={row.tag:08X}'
    if vr != row.vr:
        yield 'VR', f'{row.name}={row.vr}'
    if counts != row.counts:
        yield 'Counts', f'{row.name}={row.counts}'
    if row.tight != '1':
        yield 'Wider', row.name

show(finding for row in rows for finding in disagreements(row))
)");
    // The value after each equals sign is ours, not the dictionary's: Grid takes one value where
    // pydicom has another multiplicity. There is no Unknown or Wider line, so a tag that pydicom
    // lacks or a holder looser than its VR makes the test fail.
    EXPECT_EQ(findings, R"(
Counts: Grid=1 ReferencedFrameNumber=1 SOPInstanceUID=123456789 SeriesInstanceUID=123456789
    StudyInstanceUID=123456789
Name: CalibrationObject=00500004 EffectiveSeriesDuration=00180072 GroupLength=00020000
    ImageAreaDoseProduct=0018115E ImageDate=00080023 ImageNumber=00200013 ImagePosition=20200010
    ImageTime=00080033 InterMakerDistance=00500019 InterventionalStatus=00180038
    InterventionalTherapySequence=00180036 OffsetOfTheReferencedLowerLevelDirectoryEntity=00041420
    PhaseEncodingDirection=00181312 PreformattedColorImageSequence=20200111
    PreformattedGrayscaleImageSequence=20200110 RadiopharmaceuticalRouteCodeSequence=00540302
    ReceivingCoil=00181250 ReferencedStudyComponentSequence=00081111 TransmittingCoil=00181251
VR: PixelData=OW
)");
}

// The validator is given a data set with little more than its SOP class, and its complaints about
// missing attributes supply the expected types. Whatever it does not miss counts as type 3. Only
// the images' own attributes are compared, as rows from items have a longer owner.
TEST(Tables, RequireAndFillInWhatAValidatorMissesInAnEmptyImage) {
    const std::string findings = checkRows(R"(
types = {}
for owner in images:
    for group, element, type in verify(pydicom.Dataset(), owner, 'Missing attribute for Type (.) Required'):
        types[owner, int(group + element, 16)] = type

# !Name for an attribute that the validator requires and the class does not hold at all.
held = {(row.owner, row.tag) for row in rows}
show([(row.owner, finding) for row in rows if row.owner in images
      for finding in departures(row, types.get((row.owner, row.tag), '3'))] +
     [(owner, '!' + pydicom.datadict.keyword_for_tag(tag)) for owner, tag in types if (owner, tag) not in held])
)");
    // "=" gives our type where the validator's differs: PixelData=1 is demanded by us but not
    // missed by it, while BodyPartExamined=3 is the reverse. "-" marks an attribute that our own
    // table requires on reading but a fresh object does not write. No "!" appears, so the classes
    // hold everything the validator asked for.
    EXPECT_EQ(findings, R"(
CR: BodyPartExamined=3
CT: -RescaleIntercept -RescaleSlope AcquisitionNumber=3
CT CR MR XA: ContrastBolusAgent=2
CT MR: -ImageOrientationPatient -ImagePositionPatient -PixelSpacing -SliceThickness
CT MR XA: ImageType=3
MR: -ScanningSequence -SequenceVariant
SC: Manufacturer=2
SC CT CR MR XA: Modality=1 PixelData=1 SOPInstanceUID=3
XA: -CollimatorShape -FrameIncrementPointer -MaskSubtractionSequence -NumberOfFrames -RecommendedViewingMode
    -ShutterShape -TableMotion CollimatorShape=1 FrameIncrementPointer=1 MaskSubtractionSequence=1
    NumberOfFrames=1 RecommendedViewingMode=2 ShutterShape=1 TableMotion=2
)");
}

// Each image is filled with every attribute of its table, without values, and with one item in
// each sequence, filled the same way through the longer owner path. Only presence matters here, so
// complaints about empty values are not collected. The VR is cut to two letters because an element
// needs a single one.
TEST(Tables, HoldNothingWhereAValidatorDoesNotExpectIt) {
    const std::string findings = checkRows(R"(
def filled(owner):
    dataSet = pydicom.Dataset()
    for row in rows:
        if row.owner == owner:
            items = [filled(owner + '/' + row.name)] if row.vr == 'SQ' else None
            dataSet.add_new(row.tag, row.vr[:2], items)
    return dataSet

show((owner, names[int(group + element, 16)]) for owner in images
     for group, element in verify(filled(owner), owner, 'Attribute is not present in standard'))
)");
    // Findings from inside items are listed under the image itself. ContrastBolusVolume is an
    // example for XA: it belongs to the route items, not to the top level of the image.
    EXPECT_EQ(findings, R"(
CT CR MR XA: ContrastBolusIngredient ContrastBolusIngredientConcentration ContrastBolusStartTime
    ContrastBolusStopTime ContrastBolusTotalDose ContrastBolusVolume ContrastFlowDurations ContrastFlowRates
MR XA: RescaleIntercept RescaleSlope Rescaletype
SC CT CR MR: NumberOfFrames
SC CT CR MR XA: OtherPatientIDs
XA: AcquisitionDeviceProcessingDescription CalibrationObject CodeMeaning CodeValue CodingSchemeDesignator
    DerivationDescription LUTData LUTDescriptor LUTExplanation ModalityLUTSequence ModalityLUTType
    PrimaryAnatomicStructureModifierSequence PrimaryAnatomicStructureSequence RWavePointer
    ReferencedImageSequence ReferencedSOPClassUID ReferencedSOPInstanceUID TherapyDescription
)");
}

// Covers the items of images as well as the classes that the validator is not asked about. With no
// outside account to compare with, every attribute is measured against type 3, so each required
// one is listed. Sizes are padded to two digits so that sorting them as text also sorts them as
// numbers.
TEST(Tables, OfItemsAndOfTheOtherClassesHaveTheirSizesAndRequirements) {
    const std::string findings = checkRows(R"(
def short(owner):
    return owner.split('/')[-1].removesuffix('Sequence')

others = [row for row in rows if row.owner not in images]
show((f'{size:02}', short(owner)) for owner, size in collections.Counter(row.owner for row in others).items())
show((short(row.owner), finding) for row in others for finding in departures(row, '3'))
)");
    // A size counts an item's own attributes, not those of sequences within it. "02 03" means that
    // two different tables share the short name ReferencedImage. No "+" or "-" appears in the
    // second part, so these objects, when fresh, write exactly what they require.
    EXPECT_EQ(findings, R"(
02: ReferencedBasicAnnotationBox ReferencedFilmBox ReferencedFilmSession ReferencedImageBox
    ReferencedPatient ReferencedStudy ReferencedStudyComponent ReferencedVOILUTBox SourceImage
02 03: ReferencedImage
03: AdditionalDrug AnatomicRegionModifier ContrastBolusAgent InterventionDrugCode
    PrimaryAnatomicStructureModifier RadiopharmaceuticalRouteCode ReferencedImageOverlayBox VOILUT
04: ModalityLUT
05: AnatomicRegion
07: MaskSubtraction
09: Device InterventionalTherapy PrimaryAnatomicStructure
10: Meta PreformattedGrayscaleImage
11: PreformattedColorImage
12: ContrastBolusAdministrationRoute
13: Directory FilmSession
14: Query
16: ImageBox
19: IconImage
21: FilmBox
24: DirectoryRecord

Directory: DirectoryRecordSequence=2 FileSetConsistencyFlag=1 FileSetID=2
    OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity=1
    OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity=1
DirectoryRecord: OffsetOfTheNextDirectoryRecord=1
IconImage: BitsAllocated=1 BitsStored=1 Columns=1 HighBit=1 PhotometricInterpretation=1 PixelData=1
    PixelRepresentation=1 Rows=1 SamplesPerPixel=1
InterventionalTherapy: InterventionalStatus=2
MaskSubtraction: MaskOperation=1
Meta: FileMetaInformationVersion=1 GroupLength=1 ImplementationClassUID=1 MediaStorageSOPClassUID=1
    MediaStorageSOPInstanceUID=1 TransferSyntaxUID=1
)");
}

} // namespace
