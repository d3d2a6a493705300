// What is written for an image that lacks a module has to be true, and has to be readable.

#include "dicom/core/DStreamBuffer.h"
#include "dicom/iod/ct/CTImageIOD.h"
#include "dicom/iod/mr/MRImageIOD.h"
#include "dicom/iod/xa/XRayAngiographicImageIOD.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleImage.h"

#include <random>

namespace {

using namespace dicom;
using namespace test;

class AbsentModules : public LibraryTest {};

constexpr const TransferSyntax& implicitVR = ImplicitVRLittleEndian::syntax;

// Looks for the element in the encoded bytes, so it tells what a reader of the file would find and
// not what the object would answer.
bool isWritten(const DataSet& image, const AttributeDescriptor& attribute) {
    return holdsElement(encode(image, implicitVR), attribute);
}

/// A value that the attribute accepts, in implicit VR.
std::string someValueOf(const AttributeDescriptor& attribute) {
    // Tried in this order, from a plain number over a date and an age to lists of two, three and
    // six values. Each has an even length, as DICOM requires of a value.
    const std::string candidates[] = {"12", "20010203", "012Y", R"(1\2 )", R"(1\2\3 )", R"(1\2\3\4\5\6 )"};
    for (const std::string& candidate : candidates) {
        DStreamBuffer stream(std::as_bytes(std::span(candidate)));
        ElementReader reader(stream, implicitVR);
        try {
            const auto value = attribute.makeValue();
            value->read(reader, {attribute.tag, {}, static_cast<std::uint32_t>(candidate.size())});
            // A value can be readable and still have the wrong number of parts. Then, as after an
            // exception, the next candidate gets its turn.
            if (value->acceptsItsCount())
                return candidate;
        } catch (const DException&) {
        }
    }
    // The header of an item of length 0, which makes a sequence with one empty item. It is what
    // remains when no text was accepted.
    return bytes("FE FF 00 E0 00 00 00 00");
}

/// Has some of the class's modules whole, and stray elements, empty or not, of the others.
std::string randomDataSet(const AttributeTable& table, std::minstd_rand& random) {
    // Rows are marked first and written afterwards, because modules can share an attribute: chosen
    // by two of them, it still appears once, and in the order of the table.
    std::vector<bool> chosen(table.rows().size());
    for (const auto& module : table.modules()) {
        const bool whole = random() % 2 == 0;
        // The first row of a module is not picked as a stray element. It gets in only with a whole
        // module, or as a row of another one.
        for (const std::size_t row : module.rows)
            if (whole || (row != module.rows.front() && random() % 3 == 0))
                chosen[row] = true;
    }

    std::string elements;
    for (std::size_t row = 0; row < chosen.size(); ++row) {
        const AttributeDescriptor& attribute = *table.rows()[row].attribute;
        if (chosen[row])
            elements += implicitElement(attribute.tag, random() % 40 == 0 ? "" : someValueOf(attribute));
    }
    return elements;
}

TEST_F(AbsentModules, DoNotGiveACTASlopeOfZero) {
    CTImageIOD image;
    EXPECT_FALSE(isWritten(image, attr::RescaleIntercept));
    EXPECT_FALSE(isWritten(image, attr::RescaleSlope));
    // Setting the slope alone is enough to have it written.
    image.setRescaleSlope("2");
    EXPECT_TRUE(isWritten(image, attr::RescaleSlope));
}

TEST_F(AbsentModules, DoNotGiveASingleFrameACountAMaskOrATable) {
    XRayAngiographicImageIOD image;
    for (const AttributeDescriptor* attribute : std::initializer_list<const AttributeDescriptor*>{
             &attr::NumberOfFrames, &attr::FrameIncrementPointer, &attr::RecommendedViewingMode,
             &attr::MaskSubtractionSequence, &attr::TableMotion, &attr::ShutterShape, &attr::CollimatorShape})
        EXPECT_FALSE(isWritten(image, *attribute)) << attribute->name;

    // Here the attribute is set without a count of frames, and NumberOfFrames must still stay out.
    image.setFrameIncrementPointer({0x0018, 0x1063});
    // The test never sets RecommendedViewingMode or TableMotion itself. They come with the mask
    // sequence and the table angle, whose modules are no longer absent.
    image.setMaskSubtractionSequence({Seq_0025()});
    image.setTableAngle("10");
    EXPECT_FALSE(isWritten(image, attr::NumberOfFrames));
    EXPECT_TRUE(isWritten(image, attr::RecommendedViewingMode));
    EXPECT_TRUE(isWritten(image, attr::TableMotion));
}

TEST_F(AbsentModules, DoNotGiveAnImageWithoutAPlaneAThickness) {
    EXPECT_FALSE(isWritten(CTImageIOD(), attr::SliceThickness));
    EXPECT_FALSE(isWritten(MRImageIOD(), attr::SliceThickness));
    // The counterpart: an attribute that is written although nothing was set.
    EXPECT_TRUE(isWritten(MRImageIOD(), attr::ContrastBolusAgent));
}

TEST_F(AbsentModules, NeverMakeWhatWasReadUnreadable) {
    // Not seeded, so it starts from the same fixed default in each run and a failure can be
    // repeated.
    std::minstd_rand random;
    for (const ImageClass imageClass : allImageClasses) {
        // The sample image is gone after this statement, so the code relies on the table outliving
        // it.
        const AttributeTable& table = SampleImage{.imageClass = imageClass}.make()->content().table();
        int decoded = 0;
        for (int round = 0; round < 600; ++round) {
            DataSet first(table);
            try {
                decode(randomDataSet(table, random), first, implicitVR);
            } catch (const DException&) {
                // Random elements often lack something that their modules require. Such a set is
                // refused on the first reading and proves nothing about writing.
                continue;
            }
            ++decoded;

            DataSet second(table);
            // Stands outside the try block on purpose of the check: an exception here means that a
            // set which could be read was written in a form that cannot.
            decode(encode(first, implicitVR), second, implicitVR);
            for (std::size_t row = 0; row < table.rows().size(); ++row) {
                const AttributeDescriptor& attribute = *table.rows()[row].attribute;
                // Only attributes that were read with a value have to survive. An empty list may
                // be left out of the copy.
                if (!first.has(attribute) || first.valueAt(row).isListWithoutValues())
                    continue;
                ASSERT_TRUE(second.has(attribute)) << attribute.name;
                ASSERT_EQ(second.toString(attribute), first.toString(attribute)) << attribute.name;
            }
        }
        // Without this the test would pass even if nearly all of the 600 sets had been skipped.
        EXPECT_GT(decoded, 30);
    }
}

} // namespace
