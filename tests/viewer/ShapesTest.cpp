/*
 * Checks the measurements of annotation shapes, the pixel statistics taken inside them, and that
 * shapes move along with their image. Shapes are made by dragging from one point to another.
 * SignedImage supplies pixels whose values follow from their position, so that each expected
 * minimum, maximum, mean and standard deviation can be worked out by hand.
 */
#include "viewer/annotation/Shapes.h"

#include "tests/viewer/support/Widgets.h"
#include "viewer/annotation/PixelStatistics.h"
#include "viewer/documents/CImageDoc.h"

#include <gmock/gmock.h>

#include <cmath>

namespace viewer {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

template <class Shape>
Shape dragged(QPoint from, QPoint to) {
    Shape shape(from);
    shape.dragTo(to);
    return shape;
}

/// 7 x 5 signed pixels of 12 bits, of the value 10 y + x - 20, with a bit of an overlay set above each.
class SignedImage : public CImageDoc {
public:
    SignedImage() { OnOpenDocument({}); }

    void OnOpenDocument(const std::filesystem::path&) final {
        auto image = std::make_unique<imaging::Image<imaging::Gray<imaging::uint16>>>();
        image->create(7, 5);
        // The pixel at (0, 0) is -20, which is 0xFEC in 12 bits and is stored as 0x4FEC.
        // Statistics that took in the overlay bit or missed the sign would be far off.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                image->setPixel(x, y, float(((10 * y + x - 20) & 0x0FFF) | 0x4000));
        present(std::move(image), {.coding = {12, 0, true}, .window = Window{0, 10}});
    }
};

TEST(Shapes, ARulerIsLabelledAtItsMiddleWithItsExactLength) {
    const auto ruler = dragged<RulerShape>({0, 0}, {3, 4});
    EXPECT_EQ(ruler.label(), "5.000000");
    // The exact middle is (1.5, 2), and the half is dropped. In the same way length() below cuts
    // 2.83 to 2, while the label keeps the fraction.
    EXPECT_EQ(ruler.labelPosition(), QPoint(1, 2));

    const auto diagonal = dragged<RulerShape>({2, 2}, {0, 0});
    EXPECT_EQ(diagonal.label(), "2.828427");
    EXPECT_EQ(diagonal.length(), 2);
}

TEST(Shapes, LongDragsDoNotOverflow) {
    // The drag spans 60,000 by 80,000, so the squares and both areas exceed 32 signed bits. The
    // ellipse's area is 3.1415 x 30,000 x 40,000, with pi cut to four decimals.
    const QPoint from(-30'000, -40'000);
    EXPECT_EQ(dragged<RulerShape>(from, -from).length(), 100'000);
    EXPECT_EQ(dragged<RectangleShape>(from, -from).area(), 4'800'000'000);
    EXPECT_EQ(dragged<EllipseShape>(from, -from).area(), 3'769'800'000);
}

TEST(PixelStatistics, AreOfTheSignedValuesThatTheShapeEncloses) {
    // The far edges are exclusive: from 1 to 3 takes in columns and rows 1 and 2. The squared
    // deviations add up to 101 and are divided by all 4 pixels, which gives 25.25.
    const SignedImage image;
    // -9, -8, 1 and 2, from whichever corner the box is dragged.
    for (const auto& [from, to] :
         {std::pair<QPoint, QPoint>({1, 1}, {3, 3}), {{3, 3}, {1, 1}}, {{1, 3}, {3, 1}}})
        EXPECT_THAT(PixelStatistics::inside(dragged<RectangleShape>(from, to), image),
                    FieldsAre(-9, 2, -3.5, DoubleNear(std::sqrt(25.25), 1e-9)));

    // A circle of four pixels across leaves out the corners of its box.
    EXPECT_THAT(PixelStatistics::inside(dragged<EllipseShape>({0, 0}, {4, 4}), image),
                FieldsAre(-19, 12, -3.5, DoubleNear(std::sqrt(1111.0 / 12), 1e-9)));
}

TEST(PixelStatistics, LeaveOutWhatLiesBeyondTheImage) {
    const SignedImage image;
    EXPECT_THAT(PixelStatistics::inside(dragged<RectangleShape>({6, 4}, {900, 900}), image),
                FieldsAre(26, 26, 26, 0));
    // These boxes enclose no pixel: one ends where column 0 begins, the others have no width. The
    // result is then four zeros.
    for (const auto& [from, to] :
         {std::pair<QPoint, QPoint>({-9, -9}, {0, 3}), {{2, 2}, {2, 2}}, {{2, 0}, {2, 4}}})
        EXPECT_THAT(PixelStatistics::inside(dragged<RectangleShape>(from, to), image), FieldsAre(0, 0, 0, 0));
}

TEST(Shapes, StayOnTheirPixelsThroughEveryOperation) {
    SignedImage image;
    image.shapes().push_back(std::make_unique<RectangleShape>(dragged<RectangleShape>({1, 0}, {3, 3})));
    auto polygon = std::make_unique<PolygonShape>(dragged<PolygonShape>({1, 0}, {3, 3}));
    // Stays valid after the move below, which hands over the pointer and leaves the polygon where
    // it is.
    const QPolygon& vertices = polygon->vertices();
    image.shapes().push_back(std::move(polygon));
    const AnnotationShape& box = *image.shapes().front();

    for (auto operation :
         {&CImageDoc::rotateImageClockwise, &CImageDoc::mirrorImage, &CImageDoc::invertImage,
          &CImageDoc::flipImage, &CImageDoc::rotateImageCounterClockwise, &CImageDoc::mirrorImage}) {
        // The operations add up on the same image. The box holds -19, -18, -9, -8, 1 and 2
        // throughout, so inverting may change the display but not the values.
        std::invoke(operation, image);
        EXPECT_THAT(PixelStatistics::inside(box, image), FieldsAre(-19, 2, -8.5, testing::_));
        EXPECT_THAT(vertices, testing::ElementsAre(box.start(), box.end()));
    }
}

} // namespace
} // namespace viewer
