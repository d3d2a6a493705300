/*
 * Checks how print objects behave in the registry, in the object pool and when assigned to each
 * other. Film and image boxes have no transfer syntax, so they cannot go to a file and have to
 * stay in the pool, while film sessions can be moved out to make room. Further tests measure what
 * a session's items cost in memory and what assign carries over between boxes of the same and of
 * different classes.
 */
#include "dicom/core/DStreamBuffer.h"
#include "dicom/object/DFileContext.h"
#include "dicom/print/BasicFilmBoxIOD.h"
#include "dicom/print/BasicFilmSessionIOD.h"
#include "dicom/print/BasicImageBoxIOD.h"
#include "tests/dicom/support/LibraryTest.h"

namespace dicom {
namespace {

using test::failsWith;
using testing::HasSubstr;

constexpr std::array boxClasses{basicFilmBoxUID, basicGrayscaleImageBoxUID, basicColorImageBoxUID};

class PrintBoxesTest : public test::LibraryTest {
protected:
    std::shared_ptr<SOP> create(const UI& sopClassUID) {
        return application.registry.prototypeOf(sopClassUID).createWithNewInstanceUID();
    }
};

TEST_F(PrintBoxesTest, AreNeitherReadNorWritten) {
    for (const std::string_view sopClassUID : boxClasses) {
        SCOPED_TRACE(sopClassUID);
        const auto box = create(sopClassUID);
        // With no syntax to offer, a box refuses even implicit VR little endian, DICOM's default,
        // in both directions.
        EXPECT_TRUE(box->getTransferSyntaxes().empty());

        DStreamBuffer stream;
        const UI syntax = ImplicitVRLittleEndian::uid;
        EXPECT_THAT([&] { box->read(stream, syntax); }, failsWith("Transfer Syntax not recognized"));
        EXPECT_THAT([&] { box->write(stream, syntax); }, failsWith("Transfer Syntax not recognized"));
    }
}

TEST_F(PrintBoxesTest, StayInMemoryWhileSessionsMakeRoom) {
    ObjectPool& pool = application.pool;
    // Returns the UID alone, so the test keeps no pointer of its own to the object in the pool.
    const auto keepNew = [&](const UI& sopClassUID) {
        const auto object = create(sopClassUID);
        pool.keep(object);
        return object->getSOPInstanceUID();
    };
    for (const std::string_view sopClassUID : boxClasses)
        keepNew(sopClassUID);
    // Taken before the session is added, so that it measures the boxes alone and can serve as the
    // target at the end.
    const std::uint64_t usedByBoxes = pool.used();
    const UI session = keepNew(basicFilmSessionUID);

    // The file has to be written and registered before the limit drops, so that the get below
    // finds an object to load.
    application.storedFile("1.2.3").write(*create(basicFilmSessionUID));
    pool.registerStoredFile("1.2.3");
    // With a limit of zero, whatever is held is too much. The get still has to return its object,
    // and the session kept earlier has to go to its moved-out file. Neither session counts as used
    // afterwards, while the boxes still do.
    pool.memoryLimit = 0;
    EXPECT_NE(pool.get("1.2.3"), nullptr);

    EXPECT_TRUE(std::filesystem::exists(application.movedOutPath(session)));
    EXPECT_EQ(pool.used(), usedByBoxes);
}

TEST_F(PrintBoxesTest, ASessionCountsWhatItsItemsHoldInMemoryAndNotTheFewBytesThatEncodeThem) {
    constexpr std::size_t filmBoxes = 99'990;
    // An empty item in implicit VR is just its header: four bytes of tag and four of length.
    constexpr std::size_t encodedPerItem = 8;
    const auto session = create(basicFilmSessionUID);
    // Subtracted below, so that only the growth caused by the items is compared.
    const std::uint64_t empty = ObjectPool::sizeOf(*session);
    dynamic_cast<BasicFilmSessionIOD&>(*session).setReferencedFilmBoxSequence(std::list<Seq_0060>(filmBoxes));

    // Each item is at least a node of its list, and its data set holds blocks of its own besides.
    const std::uint64_t itemsHold = ObjectPool::sizeOf(*session) - empty;
    EXPECT_GT(itemsHold, filmBoxes * (sizeof(Seq_0060) + 2 * sizeof(void*)));
    // The bound is 7,999,200 bytes, against 799,920 for the same items when encoded.
    EXPECT_GT(itemsHold, 10 * filmBoxes * encodedPerItem);
}

TEST_F(PrintBoxesTest, FilmBoxTakesWhatAnotherHolds) {
    const auto source = create(basicFilmBoxUID);
    ReferencedImageBoxItem imageBox;
    imageBox.setReferencedSOPInstanceUID("1.2.3");
    dynamic_cast<BasicFilmBoxIOD&>(*source).setReferencedImageBoxSequence({imageBox});
    dynamic_cast<BasicFilmBoxIOD&>(*source).setMaxDensity(320);

    const auto target = create(basicFilmBoxUID);
    // Set on the target only. It must survive the assignment, because the source has no MinDensity
    // to put in its place.
    dynamic_cast<BasicFilmBoxIOD&>(*target).setMinDensity(20);
    target->assign(*source);
    // Only the end of the dump is compared, since its head includes an instance UID made anew for
    // this object.
    EXPECT_THAT(target->toString(), testing::EndsWith("MinDensity:20\n"
                                                      "MaxDensity:320\n"
                                                      "Trim:\n"
                                                      "ConfigurationInformation:\n"
                                                      "ReferencedFilmSessionSequence:<>\n"
                                                      "ReferencedImageBoxSequence:<ReferencedSOPClassUID:\n"
                                                      "ReferencedSOPInstanceUID:1.2.3\n>\n"
                                                      "ReferencedBasicAnnotationBoxSequence:<>\n"));
    // A film session is no film box, and the mismatch surfaces as the exception of a failed
    // reference cast.
    EXPECT_THROW(target->assign(*create(basicFilmSessionUID)), std::bad_cast);
}

TEST_F(PrintBoxesTest, GreyImageBoxTakesWhatAColourOneHolds) {
    const auto colour = create(basicColorImageBoxUID);
    ReferencedImageItem reference;
    reference.setReferencedFrameNumber("7");
    dynamic_cast<BasicImageBoxIOD&>(*colour).setReferencedImageSequence({reference});
    PreformattedColorImageItem image;
    image.setPlanarConfiguration(1);
    image.setPixelData({.words = {1, 2, 3}});
    dynamic_cast<BasicImageBoxIOD&>(*colour).setPreformattedColorImageSequence({image});

    const auto grey = create(basicGrayscaleImageBoxUID);
    grey->assign(*colour);
    // The expected class UID is DICOM's for the Basic Color Image Box, so assign carries over the
    // class UID along with the two sequences. "OW : 3" counts the 16-bit words, not the bytes.
    EXPECT_THAT(grey->toString(),
                testing::AllOf(HasSubstr("\nSOPClassUID:1.2.840.10008.5.1.1.4.1\n"),
                               HasSubstr("ReferencedSOPInstanceUID:\nReferencedFrameNumber:7\n>\n"),
                               HasSubstr("PhotometricInterpretation:\nPlanarConfiguration:1\nRows:0\n"),
                               HasSubstr("PixelData:<OW : 3>\n>\n")));
    EXPECT_THROW(grey->assign(*create(basicFilmBoxUID)), std::bad_cast);
}

} // namespace
} // namespace dicom
