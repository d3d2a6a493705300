/*
 * Opens DICOM runs of up to four frames in the workbench and steps or plays through them by
 * pressing buttons. The picture on screen is compared with a reference rendering, and the frame
 * index with the expected order. Document indices start at 0, whereas the overlay text and the
 * reference option +F count from 1. Playing needs a running event loop, so tests that wait for it
 * do so through qWaitFor.
 */
#include "tests/viewer/support/DicomImages.h"
#include "tests/viewer/support/Workbench.h"

#include <QComboBox>
#include <QSlider>
#include <QTest>

namespace viewer {
namespace {

using namespace std::chrono_literals;
using test::looksLike;

// An upper limit and no fixed delay: qWaitFor returns as soon as its condition holds.
constexpr int patience = 60'000; // milliseconds

class CineRun : public test::Workbench {
protected:
    std::string writeRun(const std::string& conversion = {}) const {
        return test::DicomImage{.modality = "XA", .frames = 4, .bitsStored = 8, .conversion = conversion}
            .writeTo(folder / "run");
    }

    bool reaches(int series, int index) const {
        return QTest::qWaitFor([&] { return document(series).currentFrame() == index; }, patience);
    }

    bool stops() const {
        return QTest::qWaitFor([&] { return !frame.cine().isPlaying(); }, patience);
    }
};

TEST_F(CineRun, TheButtonsStepThroughPlainAndCompressedFrames) {
    // Opening shows frame 1, so the first press proves that Previous Frame stays put there, while
    // the last proves that Next Frame goes round from 4 to 1.
    const std::pair<const char*, int> steps[] = {{"Previous Frame", 1}, {"Next Frame", 2},  {"Last Frame", 4},
                                                 {"Previous Frame", 3}, {"First Frame", 1}, {"Last Frame", 4},
                                                 {"Next Frame", 1}};
    // Plain pixels, baseline JPEG, and JPEG cut into fragments of at most 1 kbyte, so that a frame
    // need not be one fragment.
    for (const char* conversion : {"", "dcmcjpeg +eb", "dcmcjpeg +fs 1"}) {
        const std::string path = writeRun(conversion);
        openFile(path);
        for (const auto& [name, number] : steps) {
            SCOPED_TRACE(std::string(conversion) + ", " + name);
            press(name);
            EXPECT_TRUE(looksLike(imageOnScreen(),
                                  test::referenceRendering(path, "+F " + std::to_string(number)), 1));
            EXPECT_EQ(view().overlayLines().value(4), QString("Frame %1 of 4").arg(number));
        }
        EXPECT_EQ(view().overlayLines().value(5), " 0.1 sec");
        press("Close");
    }
}

TEST_F(CineRun, TheDataCountsThePlainFramesUnlessTheFileDoes) {
    const std::string whole = writeRun();
    // Without a frame count the data decides: taking 100 pixels off the end leaves three whole
    // frames. A count in the file wins, so 2 gives two frames although the data holds four.
    const std::pair<const char*, int> cases[] = {
        {"del image.NumberOfFrames", 4},
        {"del image.NumberOfFrames\npixels = pixels.ravel()[:-100]", 3},
        {"image.NumberOfFrames = 2", 2},
    };
    for (const auto& [changes, count] : cases) {
        SCOPED_TRACE(changes);
        openFile(test::DicomImage{.modality = "XA", .frames = 4, .bitsStored = 8, .changes = changes}.writeTo(
            folder / "changed"));
        press("Last Frame");
        EXPECT_EQ(document().frameCount(), count);
        EXPECT_TRUE(
            looksLike(imageOnScreen(), test::referenceRendering(whole, "+F " + std::to_string(count))));
        press("Close");
    }

    // One pixel of one byte is followed by a second byte that makes the length even; it must not
    // pass for a second frame.
    const char* onePaddedPixel = "image.Rows = image.Columns = 1\npixels = pixels.ravel()[:2]";
    openFile(test::DicomImage{.modality = "OT", .bitsStored = 8, .changes = onePaddedPixel}.writeTo(folder /
                                                                                                    "dot"));
    EXPECT_FALSE(document().hasMultiFrame());
}

TEST_F(CineRun, TheWindowAndEveryMixOfOperationsStayInForce) {
    openFile(writeRun());
    document().setWindowLevel(100, 80);

    // Coming back to the first frame has to give what the operations themselves made of it.
    for (const char* name : {"Rotate Clockwise", "Negative", "Mirror", "Rotate Clockwise", "Flip",
                             "Rotate Clockwise", "Flip", "Rotate Anticlockwise", "Rotate Anticlockwise",
                             "Rotate Anticlockwise", "Mirror", "Rotate Clockwise"}) {
        press(name);
        const QImage first = imageOnScreen();
        press("Next Frame");
        // The frames must differ, or the comparison after coming back would prove nothing.
        EXPECT_FALSE(looksLike(imageOnScreen(), first));
        press("Previous Frame");
        EXPECT_TRUE(looksLike(imageOnScreen(), first)) << name;
    }
}

TEST_F(CineRun, PlaysInALoopAtTheSlidersSpeedUntilStopped) {
    auto& slider = *frame.findChild<QSlider*>();
    EXPECT_EQ(frame.cine().period(), 83ms);
    slider.setValue(0);
    EXPECT_EQ(frame.cine().period(), 1000ms);
    slider.setValue(99);
    EXPECT_EQ(frame.cine().period(), 40ms);

    openFile(writeRun());
    std::vector<int> shown;
    QObject::connect(&document(), &CImageDoc::updated, &view(),
                     [&] { shown.push_back(document().currentFrame()); });
    press("Play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 5; }, patience));
    // More than five updates may have come in before the wait noticed, so the surplus goes. Play
    // starts from index 0, hence 1 comes first.
    shown.resize(5);
    EXPECT_EQ(shown, (std::vector{1, 2, 3, 0, 1}));

    for (const char* name : {"Stop", "Next Frame", "Worklist"}) {
        press("Play");
        press(name);
        EXPECT_FALSE(frame.cine().isPlaying()) << name;
    }
}

TEST_F(CineRun, SurvivesTheClosingOfAnotherSeriesAndStopsWhenItsOwnIsLeftOrClosed) {
    const std::string path = writeRun();
    for (int copy = 0; copy < 3; ++copy)
        openFile(path);
    auto& list = *frame.findChild<QComboBox*>();
    press("Play");
    // The third copy, index 2, is playing. Closing the one at index 0 moves it down to index 1,
    // where it has to go on to frame index 2.
    list.setCurrentIndex(0);
    press("Close");
    EXPECT_TRUE(reaches(1, 2));

    list.setCurrentIndex(0);
    press("Go To");
    EXPECT_TRUE(stops());
    press("Next Frame");
    EXPECT_EQ(document(0).currentFrame(), 1);

    press("Play");
    QTest::mouseClick(&viewport(0), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(stops());

    press("Go To");
    press("Play");
    press("Close");
    EXPECT_TRUE(stops());
}

} // namespace
} // namespace viewer
