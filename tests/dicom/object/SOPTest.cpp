/*
 * Tests SOP objects at the level of the object model: what the verification class offers without
 * any data, how a reference resolves through the pool, and which UIDs are refused as file names.
 */
#include "dicom/core/DStreamBuffer.h"
#include "tests/dicom/object/SampleLibraryTest.h"

namespace dicom {
namespace {

using test::failsWith;
using SOPModel = test::SampleLibraryTest;

TEST_F(SOPModel, VerificationHasAnEmptyDataSetInTheSixSyntaxes) {
    const SOP& prototype = application.registry.prototypeOf("1.2.840.10008.1.1");
    const auto echo = prototype.createWithInstanceUID("1.2.3");
    EXPECT_TRUE(prototype.prototype);
    EXPECT_FALSE(echo->prototype);
    EXPECT_EQ(echo->toString(), "<Null_IOD>");
    EXPECT_EQ(echo->getSOPInstanceUID().text, "");
    EXPECT_TRUE(pool.contains("1.2.3"));

    EXPECT_THAT(echo->getTransferSyntaxes(),
                testing::ElementsAre(UI("1.2.840.10008.1.2"), UI("1.2.840.10008.1.2.1"),
                                     UI("1.2.840.10008.1.2.2"), UI("1.2.840.10008.1.2.4.50"),
                                     UI("1.2.840.10008.1.2.4.51"), UI("1.2.840.10008.1.2.4.70")));
    DStreamBuffer stream;
    echo->write(stream, ExplicitVRBigEndian::uid);
    EXPECT_EQ(stream.byteCount(), 0U);
    EXPECT_THAT([&] { echo->write(stream, "1.2.840.10008.1.2.5"); },
                failsWith("Transfer Syntax not recognized"));
    // The image is of another C++ type than the echo, so the cast inside `assign` fails.
    EXPECT_THROW(echo->assign(*newImage("1.2.4")), std::bad_cast);
}

TEST_F(SOPModel, AReferenceResolvesOrSaysWhyNot) {
    const auto image = newImage("1.2.3");
    EXPECT_EQ(SOPInstanceRef::fromSOP(*image).dereference(), image);
    // An empty class UID leaves the class unchecked.
    EXPECT_EQ((SOPInstanceRef{"", "1.2.3"}.dereference()), image);

    // The instance 1.2.3 exists here; only the class is not registered, so the error names the
    // class and not the instance.
    const SOPInstanceRef unknownClass{"1.2.840.10008.5.1.4.1.1.6", "1.2.3"};
    const SOPInstanceRef unknownInstance{sampleClassUID, "1.2.4"};
    EXPECT_THAT([&] { unknownClass.dereference(); }, failsWith("Pointer Dereference:SOP Class unknown"));
    EXPECT_THAT([&] { unknownInstance.dereference(); },
                failsWith("Pointer Dereference:SOP Instance not present"));
    EXPECT_FALSE(unknownInstance.exists());
}

TEST_F(SOPModel, AUIDThatIsNoFileNameIsRefusedAsOne) {
    // Empty and "." would name the storage folder itself and ".." its parent; ".1" starts with a
    // dot, like the names that the scan passes over.
    for (const char* uid : {"", ".", "..", ".1"})
        EXPECT_THROW(application.storagePath(uid), DException) << uid;
}

} // namespace
} // namespace dicom
