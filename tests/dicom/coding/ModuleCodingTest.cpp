/*
 * Checks how whole modules of an image object are decoded, completed on writing and merged. Small
 * data sets are built from shared elements, most of them empty, and decoded into an ImageIOD,
 * whose presence flags and values are then examined or encoded again.
 */
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleIOD.h"

namespace dicom {
namespace {

using test::implicitElement;
using test::sample::ImageIOD;
namespace key = test::sample::attr;

const auto& implicit = ImplicitVRLittleEndian::syntax;

const std::string noDate = implicitElement(key::StudyDate.tag, "");
const std::string noAccession = implicitElement(key::AccessionNumber.tag, "");
const std::string noStudyUID = implicitElement(key::StudyInstanceUID.tag, "");
const std::string studyUID = implicitElement(key::StudyInstanceUID.tag, "1.22");
const std::string spacing = implicitElement(key::PixelSpacing.tag, "1\\2 ");

ImageIOD decoded(const std::string& dataSet) {
    ImageIOD image;
    test::decode(dataSet, image, implicit);
    return image;
}

// A study UID alone is accepted, but once the date is there, both the accession number and the
// study UID are demanded. An empty date satisfies the demand and still counts as absent.
TEST(ModuleCoding, AModulesAttributesAreRequiredOnlyWhenItsProbeIsThere) {
    EXPECT_TRUE(decoded(studyUID).hasStudyInstanceUID());
    EXPECT_FALSE(decoded(noDate + noAccession + studyUID).hasStudyDate());
    EXPECT_THROW(decoded(noDate + noAccession), DDETypeException);
    EXPECT_THROW(decoded(noDate + studyUID), DDETypeException);
    EXPECT_THROW(
        decoded(implicitElement(key::SliceThickness.tag, "") + implicitElement(key::PixelSpacing.tag, "")),
        DVREncodingException);
}

TEST(ModuleCoding, AbsentAttributesAreFilledInUnlessThatWouldMakeTheDataSetUnreadable) {
    EXPECT_EQ(test::encode(ImageIOD(), implicit), noDate + noAccession + noStudyUID);
    // The spacing brings in an empty SliceThickness. Without it neither is written, since an empty
    // PixelSpacing would be refused on reading.
    EXPECT_EQ(test::encode(decoded(spacing), implicit),
              noDate + noAccession + implicitElement(key::SliceThickness.tag, "") + noStudyUID + spacing);
}

TEST(ModuleCoding, ARequiredListWithoutValuesIsAnEmptyElement) {
    ImageIOD image;
    image.setPixelSpacing({});
    EXPECT_THAT(test::encode(image, implicit), testing::EndsWith(implicitElement(key::PixelSpacing.tag, "")));
}

TEST(DataSet, DecodingAgainClearsTheFlagsAndKeepsTheValues) {
    ImageIOD image = decoded(studyUID);
    test::decode(spacing, image, implicit);
    // The old text outlives the flag, so callers have to ask for presence before they trust a
    // value.
    EXPECT_FALSE(image.hasStudyInstanceUID());
    EXPECT_EQ(image.getStudyInstanceUID().text, "1.22");
}

TEST(DataSet, ACopyIsDeepAndAMergeTakesOnlyWhatIsPresent) {
    ImageIOD target;
    target.setPatientsName("Doe");
    target.setStudyInstanceUID("9");

    const ImageIOD source = decoded(studyUID + spacing);
    const ImageIOD before = target;
    target.copyFromSOP(source);
    // If the copy shared its list with the source, this would empty the source's spacing too.
    target.getPixelSpacing().values.clear();

    EXPECT_EQ(target.getPatientsName().text, "Doe");
    EXPECT_EQ(target.getStudyInstanceUID().text, "1.22");
    EXPECT_EQ(before.getStudyInstanceUID().text, "9");
    EXPECT_EQ(source.toStringPixelSpacing(), "<1,2>");
    // Merging needs an object of a matching class, and another one ends in std::bad_cast.
    EXPECT_THROW(target.copyFromSOP(test::sample::Values()), std::bad_cast);
}

} // namespace
} // namespace dicom
