/*
 * Drives the annotation window through simulated mouse and button input and checks the shapes kept
 * by the document, the figures in the panel and the pixels on screen. The picture's values are x +
 * y, so the expected statistics can be worked out by hand. Tests give points in image coordinates;
 * at() turns them into canvas coordinates for input, and seen() cuts the image out of a
 * screenshot, so both hold wherever the image lies in the window.
 */
#include "tests/viewer/support/Workbench.h"
#include "viewer/annotation/CAnnoFrame.h"
#include "viewer/annotation/CAnnoView.h"
#include "viewer/annotation/MeasurementsDialog.h"
#include "viewer/annotation/Shapes.h"

#include <QComboBox>
#include <QTest>

#include <gmock/gmock.h>

namespace viewer {
namespace {

using testing::ElementsAre;

// Qt does not always round a smoothed edge to the same shade.
constexpr int smoothing = 2;

/// The annotation window on an image of 120 x 80 whose pixels have the value x + y. Points are the image's.
class Annotation : public test::Workbench {
protected:
    Annotation() {
        open(picture);
        annotate();
    }

    void annotate() {
        press("Annotate");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    // Null once the window has gone. It is looked up at each call, since a test may close the
    // window and open another.
    CAnnoFrame* window() const { return frame.findChild<CAnnoFrame*>(); }
    QComboBox& list() const { return *frame.findChild<QComboBox*>(); }
    CAnnoView& canvas() const { return *window()->findChild<CAnnoView*>(); }
    CImageDoc::Shapes& shapes() const { return document().shapes(); }
    bool windowGoes() const {
        return QTest::qWaitFor([this] { return !window(); });
    }

    QPoint at(QPoint point) const { return canvas().imageOffset() + point; }
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&canvas(), button, {}, at(point));
    }
    void draw(const QString& tool, QPoint from, QPoint to) {
        press(tool);
        test::drag(canvas(), Qt::LeftButton, at(from), at(to));
    }
    // Leaves the mouse button down, with the rectangle from (10, 10) to (30, 20) unfinished, so
    // that a test can look at it or interrupt it.
    void beginRectangle() {
        press("Rectangle");
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, at({10, 10}));
        test::moveMouse(canvas(), Qt::LeftButton, at({30, 20}));
    }

    QString figure(const QString& label) const { return test::field(*window(), label).text(); }
    QImage seen() const {
        // The size is read afresh, since a rotation changes the shown image from 120 x 80 to 80 x
        // 120.
        const QSize image = canvas().document()->shownImage().size();
        return test::screenshot(canvas()).copy({canvas().imageOffset(), image});
    }

    const QImage picture = test::grayPicture({120, 80}, std::plus());
    const QColor red{255, 15, 0};
};

TEST_F(Annotation, TheRulerMeasuresAndStaysInHand) {
    // A triangle with sides 3 and 4 has a hypotenuse of 5; the second drag is the same triangle
    // 20000 times as large. It needs no new press of the button, as the ruler stays chosen.
    draw("Ruler", {0, 0}, {3, 4});
    EXPECT_EQ(figure("Ruler Length:"), "5");
    EXPECT_TRUE(test::button(*window(), "Ruler").isChecked());

    // Far outside the view.
    test::drag(canvas(), Qt::LeftButton, at({0, 0}), at({-60'000, 80'000}));
    EXPECT_EQ(figure("Ruler Length:"), "100000");
    EXPECT_EQ(shapes().size(), 2u);
}

TEST_F(Annotation, ABoxShowsItsAreaAndStatisticsWhileItIsDragged) {
    beginRectangle();
    // The box covers x from 10 to 29 and y from 10 to 19, without its right and bottom edges: 20 *
    // 10 = 200 pixels, from 10 + 10 = 20 to 29 + 19 = 48, with the mean 19.5 + 14.5 = 34. The
    // variance is 399 / 12 + 99 / 12 = 41.5, whose root is 6.44.
    EXPECT_THAT(
        (QStringList{figure("Area:"), figure("Min:"), figure("Max:"), figure("Mean:"), figure("StdDev:")}),
        ElementsAre("200", "20", "48", "34", "6.44"));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, at({30, 20}));
    EXPECT_FALSE(test::button(*window(), "Rectangle").isChecked());

    // Drawn from right to left, with half axes of 10 and 5: pi * 50 is about 157. The corner pixel
    // of value 20 lies outside the ellipse, hence the higher minimum.
    draw("Ellipse", {30, 10}, {10, 20});
    EXPECT_EQ(figure("Area:"), "157");
    EXPECT_EQ(figure("Min:"), "23");
    EXPECT_EQ(canvas().currentTool(), AnnotationTool::Idle);
    EXPECT_EQ(shapes().size(), 2u);
}

TEST_F(Annotation, TextIsPlacedUnlessItsDialogIsCancelled) {
    dialogs.expect("Annotation Text", test::Dialogs::cancel).expect("Annotation Text", [](QDialog& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "Lesion");
        test::Dialogs::ok(dialog);
    });
    // One press serves all three clicks. The cancelled dialog leaves the tool in hand, so the
    // second click places the text; the third adds nothing, as the tool is then laid down.
    press("Text");
    click({5, 5});
    EXPECT_TRUE(shapes().empty());
    click({20, 40});
    click({60, 60});

    ASSERT_EQ(shapes().size(), 1u);
    EXPECT_EQ(dynamic_cast<TextShape&>(*shapes()[0]).label(), "Lesion");
    // The text hangs below the point clicked, at y = 40, so the rows above it keep the picture's
    // pixels.
    const QRect above(0, 0, 120, 40);
    EXPECT_TRUE(test::looksLike(seen().copy(above), picture.copy(above)));
    EXPECT_FALSE(test::looksLike(seen(), picture));
}

TEST_F(Annotation, APolygonFollowsTheMouseUntilADoubleClick) {
    press("Polygon");
    click({10, 10});
    click({50, 10});
    // With no button held, the unfinished edge runs from the last corner (50, 10) to the mouse,
    // and so through (50, 60).
    test::moveMouse(canvas(), Qt::NoButton, at({50, 70}));
    EXPECT_EQ(seen().pixelColor(50, 60), red);
    EXPECT_TRUE(shapes().empty());

    QTest::mouseDClick(window()->windowHandle(), Qt::LeftButton, {}, canvas().mapToParent(at({50, 50})));
    ASSERT_EQ(shapes().size(), 1u);
    // Only the first three vertices are compared, so a further point from the double click does
    // not matter.
    EXPECT_EQ(dynamic_cast<PolygonShape&>(*shapes()[0]).vertices().mid(0, 3),
              (QList<QPoint>{{10, 10}, {50, 10}, {50, 50}}));
    // A closing edge from (50, 50) to (10, 10) would pass through (30, 30).
    EXPECT_EQ(seen().pixel(30, 30), picture.pixel(30, 30)) << "it is not closed";
    EXPECT_EQ(canvas().currentTool(), AnnotationTool::Idle);
}

TEST_F(Annotation, TheEraserTakesTheOldestRectangleOrEllipseUnderTheMouse) {
    // The ruler is the oldest shape and passes under all the clicks below, yet the eraser has to
    // leave it.
    draw("Ruler", {0, 0}, {40, 40});
    draw("Ellipse", {10, 10}, {50, 50});
    const QImage withoutRectangle = seen();
    draw("Rectangle", {10, 10}, {50, 50});

    press("Erase");
    click({11, 11});
    EXPECT_TRUE(test::looksLike(seen(), withoutRectangle, smoothing)) << "the corner is outside the ellipse";

    draw("Rectangle", {10, 10}, {50, 50});
    press("Erase");
    // This point is inside both shapes, and the ellipse is the older now that the rectangle has
    // been drawn again. The next click takes the rectangle, and the last finds only the ruler.
    click({30, 30});
    ASSERT_EQ(shapes().size(), 2u);
    EXPECT_TRUE(dynamic_cast<RectangleShape*>(shapes()[1].get()));
    click({30, 30});
    click({30, 30});
    EXPECT_EQ(shapes().size(), 1u);
}

TEST_F(Annotation, ARightClickOrAnotherToolDiscardsAnUnfinishedShape) {
    const std::function<void()> interruptions[] = {[this] {
                                                       click({40, 40}, Qt::RightButton);
                                                   },
                                                   [this] { press("Ruler"); }};
    for (const auto& interrupt : interruptions) {
        beginRectangle();
        EXPECT_EQ(seen().pixelColor(20, 10), red);
        interrupt();
        // The button that beginRectangle() pressed comes up only after the interruption, and must
        // not complete the discarded rectangle or, with the ruler now chosen, start a line.
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, at({30, 20}));
        EXPECT_TRUE(test::looksLike(seen(), picture));

        press("Polygon");
        click({10, 10});
        click({50, 10});
        interrupt();
        EXPECT_TRUE(test::looksLike(seen(), picture));
        EXPECT_TRUE(shapes().empty());
    }
}

TEST_F(Annotation, MarksStayOnTheirPixelsThroughResizingReopeningAndRotation) {
    draw("Rectangle", {10, 10}, {30, 20});
    const QImage marked = seen();
    EXPECT_EQ(marked.pixelColor(20, 10), red);

    window()->resize(701, 555);
    EXPECT_TRUE(test::looksLike(seen(), marked, smoothing));

    window()->close();
    // Without this wait window() could still find the old window, and the test would not see a new
    // one.
    ASSERT_TRUE(windowGoes());
    annotate();
    EXPECT_TRUE(test::looksLike(seen(), marked, smoothing));

    // The polygon is left without its double click, to show that an unfinished shape turns with
    // the image too.
    press("Polygon");
    click({60, 10});
    click({60, 50});
    const QImage unfinished = seen();
    press("Rotate Clockwise");
    // The tolerance is wider here: the expected image turns edges that are already smoothed, while
    // the window draws its lines anew.
    EXPECT_TRUE(test::looksLike(seen(), unfinished.transformed(QTransform().rotate(90)), 32));
}

TEST_F(Annotation, ShowsTheSeriesThatWasClickedLast) {
    window()->close();
    ASSERT_TRUE(windowGoes());
    usePanes(2, 1);
    open(test::slope({50, 50}), 1, "other");
    // The other series was opened last, so this click alone makes the first one current.
    QTest::mouseClick(&viewport(0), Qt::LeftButton);
    annotate();
    EXPECT_EQ(canvas().document(), &document(0));
}

TEST_F(Annotation, TheWindowShowsTheSeriesThatItIsGivenAndClosesWithIt) {
    draw("Rectangle", {10, 10}, {30, 20});
    const QImage marked = seen();
    open(test::slope({50, 50}), 0, "other");

    // Each time the other series is chosen in the list, whatever became of the window meanwhile.
    const std::pair<const char*, void (QWidget::*)()> states[] = {
        {"open", &QWidget::raise}, {"minimised", &QWidget::showMinimized}, {"hidden", &QWidget::hide}};
    // The series alternates 1, 0, 1, so each state is tested with a change of series, and the
    // window shows series 1 after the loop.
    for (int series = 1; const auto& [state, leave] : states) {
        std::invoke(leave, window());
        list().setCurrentIndex(series);
        annotate();
        EXPECT_EQ(canvas().document(), &document(series)) << state;
        EXPECT_FALSE(window()->isMinimized()) << state;
        EXPECT_TRUE(test::looksLike(seen(), series == 0 ? marked : document(1).shownImage(), smoothing))
            << state;
        series = 1 - series;
    }

    // Choosing series 0 without annotate() leaves the window on series 1, so closing series 0 must
    // not take the window along.
    list().setCurrentIndex(0);
    press("Close");
    ASSERT_TRUE(window()->isVisible()) << "it shows the other series";
    // The series is closed in the middle of a drag, with the button still down.
    beginRectangle();
    press("Close");
    EXPECT_TRUE(windowGoes());
}

TEST_F(Annotation, ThePanelKeepsToItsCornerAndCanBeDraggedWithoutDrawing) {
    auto& panel = *window()->findChild<MeasurementsDialog*>();
    window()->resize(700, 500);
    // The resize has to be handled before the panel's place is compared with the canvas.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.geometry().topRight(), canvas().rect().topRight());

    press("Ruler");
    // The drag moves the panel 100 to the left and far beyond the lower edge, where it is held at
    // the canvas's bottom. The ruler is in hand, so a drag that reached the canvas would leave a
    // shape.
    test::drag(panel, Qt::LeftButton, {20, 10}, {-80, 9000});
    EXPECT_EQ(panel.geometry().bottomRight(), canvas().rect().bottomRight() - QPoint(100, 0));
    EXPECT_TRUE(shapes().empty());
}

} // namespace
} // namespace viewer
