/*
 * Builds valid images of five classes and derives files and damaged or oversized data sets from
 * them. SampleImage::make takes a prototype from the library's registry, fills in what all classes
 * share, and lets the function of the class's recipe add the rest. The free functions below work
 * on the encoded bytes in implicit VR little endian: they swap in many empty items, put a data set
 * behind a real meta group, or cut it short between elements.
 */
#include "tests/dicom/support/SampleImage.h"

#include "dicom/items/ReferencedSOPItems.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/support/Files.h"

#include <endian.h>

#include <cstring>

namespace test {
namespace {

using namespace dicom;
using namespace dicom::attr;

constexpr std::uint16_t bitsStored = 12;

// The same patient, study and series for each recipe, so two images that differ only in instance
// UID belong to one series.
void setIdentity(DataSet& image) {
    image.set(ImageType, {"ORIGINAL", "PRIMARY", "OTHER"});
    image.set(PatientsName, "Doe^Jane");
    image.set(PatientID, "P1");
    image.set(StudyInstanceUID, "1.2.3");
    image.set(StudyID, "S1");
    image.set(StudyDate, "20010203");
    image.set(StudyTime, "040506");
    image.set(SeriesInstanceUID, "1.2.3.4");
    image.set(SeriesNumber, "1");
    image.set(ImageNumber, "1");
}

void setPixels(DataSet& image, const SampleImage& recipe) {
    image.set(SamplesPerPixel, 1);
    image.set(PhotometricInterpretation, "MONOCHROME2");
    image.set(Rows, recipe.rows);
    image.set(Columns, recipe.columns);
    image.set(BitsAllocated, 16);
    image.set(BitsStored, bitsStored);
    // Bits count from zero, so 12 stored bits end at bit 11.
    image.set(HighBit, bitsStored - 1);
    image.set(PixelRepresentation, 0);

    OW pixels;
    // The cast makes the product a size_t; two uint16 values would be multiplied as int, which
    // 65535 x 65535 overflows.
    pixels.words.resize(std::size_t{recipe.rows} * recipe.columns * recipe.frames);
    // The index runs on through all frames and wraps at 4096. With the default 4 x 6, the first
    // frame holds 0 to 23 and a second one would start at 24.
    for (std::size_t index = 0; index < pixels.words.size(); ++index)
        pixels.words[index] = index % (1 << bitsStored);
    image.set(PixelData, std::move(pixels));

    if (recipe.frames > 1) {
        image.set(NumberOfFrames, intToString(recipe.frames));
        // The pointer names the attribute that tells frames apart, here Frame Time, so that one
        // has to be set as well. Its 40 milliseconds mean 25 frames a second.
        image.set(FrameIncrementPointer, {FrameTime.tag.group, FrameTime.tag.element});
        image.set(FrameTime, "40");
    }
}

void setPlane(DataSet& image) {
    image.set(FrameOfReferenceUID, "1.2.3.9");
    image.set(SliceThickness, "5");
    image.set(ImagePositionPatient, {"0", "0", "0"});
    // Rows run along the patient's x axis and columns along y, which gives an axial slice.
    image.set(ImageOrientationPatient, {"1", "0", "0", "0", "1", "0"});
    image.set(PixelSpacing, {"0.5", "0.5"});
}

void completeSC(DataSet& image) {
    image.set(ConversionType, "WSD");
}

void completeCT(DataSet& image) {
    setPlane(image);
    // Maps the stored 0 to 4095 onto -1024 to 3071, so a pixel of 1024 has the value 0.
    image.set(RescaleIntercept, "-1024");
    image.set(RescaleSlope, "1");
}

void completeCR(DataSet& image) {
    image.set(BodyPartExamined, "CHEST");
    image.set(ViewPosition, "PA");
}

void completeMR(DataSet& image) {
    setPlane(image);
    image.set(ScanningSequence, {"SE"});
    image.set(SequenceVariant, {"NONE"});
}

void completeXA(DataSet& image) {
    image.set(PixelIntensityRelationship, "LIN");
    image.set(RadiationSetting, "GR");
}

struct ClassRecipe {
    const char* sopClassUID;
    const char* modality;
    void (*complete)(DataSet& image);
};

// In the order of ImageClass.
constexpr ClassRecipe classRecipes[] = {
    {"1.2.840.10008.5.1.4.1.1.7", "OT", completeSC},    {"1.2.840.10008.5.1.4.1.1.2", "CT", completeCT},
    {"1.2.840.10008.5.1.4.1.1.1", "CR", completeCR},    {"1.2.840.10008.5.1.4.1.1.4", "MR", completeMR},
    {"1.2.840.10008.5.1.4.1.1.12.1", "XA", completeXA},
};

} // namespace

std::shared_ptr<SOP> SampleImage::make() const {
    // The enumerator is the index, so a new ImageClass needs its row at the same position; without
    // one, this reads past the end of the table.
    const ClassRecipe& recipe = classRecipes[static_cast<std::size_t>(imageClass)];
    auto image = library().registry.prototypeOf(recipe.sopClassUID).createWithInstanceUID(instanceUID);

    DataSet& content = image->content();
    content.set(Modality, recipe.modality);
    setIdentity(content);
    setPixels(content, *this);
    // Runs last, so a class can replace a value set above.
    recipe.complete(content);
    return image;
}

std::string SampleImage::writeTo(const std::string& fileName) const {
    DFileContext(fileName, platform::Links::Follow).write(*make());
    return fileName;
}

std::string emptyItems(std::size_t count) {
    const std::string emptyItem = implicitElement(itemTag, "");
    std::string items;
    items.reserve(count * emptyItem.size());
    for (std::size_t index = 0; index < count; ++index)
        items += emptyItem;
    return items;
}

// Encodes the image with a single item and then exchanges that item's bytes for `count` empty
// ones, so the many items never exist as objects here.
std::string withEmptyReferences(const SampleImage& recipe, std::size_t count) {
    const auto image = recipe.make();
    image->content().set(ReferencedImageSequence, std::list<Seq_001F>(1));
    std::string dataSet = encode(image->content(), ImplicitVRLittleEndian::syntax);

    // The one item stands between the sequence's header and its delimiter.
    const std::string header =
        implicitElement(ReferencedImageSequence.tag, "").substr(0, 4) + bytes("FF FF FF FF");
    // The header sought is the sequence's tag followed by FF FF FF FF, the undefined length, so
    // this depends on the encoder writing sequences that way.
    const std::size_t start = dataSet.find(header) + header.size();
    const std::size_t end = dataSet.find(implicitElement(sequenceDelimiterTag, ""), start);
    return dataSet.replace(start, end - start, emptyItems(count));
}

void writeAsFile(const SampleImage& recipe, const std::string& dataSet, const std::string& fileName) {
    // Writes a complete image first to get a matching meta group, then overwrites the same file.
    const std::string file = readFile(recipe.writeTo(fileName));
    // The length of the meta group follows the preamble, "DICM" and the header of its element.
    constexpr std::size_t metaLengthAt = 140;
    std::uint32_t metaLength = 0;
    std::memcpy(&metaLength, file.data() + metaLengthAt, sizeof metaLength);
    // The group length counts the bytes after its own four-byte value. With a length of 180, the
    // first 140 + 4 + 180 = 324 bytes stay. It is little endian in the file, hence le32toh.
    writeFile(fileName, file.substr(0, metaLengthAt + sizeof metaLength + le32toh(metaLength)) + dataSet);
}

std::vector<std::string> shortenedBeforePixels(const std::string& dataSet) {
    // Reads little endian, highest byte first: 34 12 gives 0x12, then 0x1234. Reading past the end
    // throws, because at() checks the position.
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int byte = size - 1; byte >= 0; --byte)
            value = value << 8 | static_cast<std::uint8_t>(dataSet.at(at + byte));
        return value;
    };
    // Steps from element to element by eight bytes of header plus the value's length. The data set
    // must contain pixel data, and each top-level element before it needs a defined length. The
    // first entry is the empty string, cut before the first element.
    std::vector<std::string> shortened;
    for (std::size_t at = 0;
         Tag{std::uint16_t(number(at, 2)), std::uint16_t(number(at + 2, 2))} != pixelDataTag;
         at += 8 + number(at + 4, 4))
        shortened.push_back(dataSet.substr(0, at));
    return shortened;
}

} // namespace test
