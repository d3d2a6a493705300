// The viewer from a change to the painted window, on a desktop of 1920 x 1080 without a display.

#include "bench/support/Report.h"
#include "tests/support/Files.h"
#include "tests/viewer/support/DicomImages.h"
#include "viewer/application/CViewerApp.h"

#include <QAction>
#include <QComboBox>

#include <stdexcept>

namespace {

using namespace viewer;
using bench::atMost;

constexpr char screens[] = R"({"screens": [{"name": "only", "width": 1920, "height": 1080}]})";

// Finds an action by its visible text, and does nothing if none has it. Events are processed
// before it returns, so that a timed step includes the painting it causes.
void trigger(const CMainFrame& frame, const QString& name) {
    for (QAction* action : frame.findChildren<QAction*>())
        if (action->text() == name)
            action->trigger();
    QCoreApplication::processEvents();
}

// Returns the first document of the series added last. The reference is good until that series is
// closed.
CImageDoc& open(CMainFrame& frame, const std::string& path) {
    ImageDetails details;
    details.filePathText = QString::fromStdString(path);
    frame.OpenSeriesInPane(details);
    QCoreApplication::processEvents();
    return frame.series().back()->firstDocument();
}

void measureWindowStep(bench::Report& report, CMainFrame& frame, const std::string& radiograph) {
    CImageDoc& image = open(frame, radiograph);
    // The change alternates between -1 and 1, so the window swings between two settings however
    // often the step is run, and never drifts to the end of its range.
    const auto step = [&, change = 1]() mutable {
        image.adjustWindowLevel(change = -change, 0);
        QCoreApplication::processEvents();
    };
    // The yardstick is copying as many bytes as the shown image has.
    report.ratio({"window/level step, 2048 x 2560", step}, bench::memcpyOf(image.shownImage().sizeInBytes()),
                 atMost(6));
    trigger(frame, "Close");
}

// The same step is timed twice, the second time with the image rotated, and has to meet the same
// limit.
void measureCineStep(bench::Report& report, CMainFrame& frame, const std::string& run) {
    open(frame, run);
    // A quarter of the 40 ms that a frame has at the highest speed.
    report.milliseconds({"cine step, 1024 x 1024", [&] { trigger(frame, "Next Frame"); }}, atMost(10));
    trigger(frame, "Rotate Clockwise");
    report.milliseconds({"cine step, 1024 x 1024, rotated", [&] { trigger(frame, "Next Frame"); }},
                        atMost(10));
    trigger(frame, "Close");
}

void measureMemory(bench::Report& report, CMainFrame& frame, const std::string& slice) {
    constexpr int seriesCount = 100;
    const double before = bench::residentMegabytes();
    for (int count = 0; count < seriesCount; ++count)
        open(frame, slice);
    const double taken = bench::residentMegabytes() - before;
    // Once a series has closed, none is chosen until the list names one.
    for (int count = 0; count < seriesCount; ++count) {
        // Closing acts on the chosen series, so the first in the list is chosen before each round.
        frame.findChild<QComboBox*>()->setCurrentIndex(0);
        trigger(frame, "Close");
    }
    // A series left open would be counted as memory kept after closing.
    if (!frame.series().empty())
        throw std::logic_error("a series did not close");
    const double kept = bench::residentMegabytes() - before;
    // The share of what opening took: 6 MB kept of 300 MB taken is 2 %.
    report.figure("memory kept after opening and closing 100 series", 100 * kept / taken, "%", atMost(5),
                  QString::asprintf("(%.1f MB of %.0f MB)", kept, taken).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    const test::TemporaryFolder folder;
    test::writeFile(folder / "screens.json", screens);
    // Has to be set before the application is constructed, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + folder / "screens.json").c_str());
    // Keeps the settings of whoever runs this from affecting the figures, and from being changed
    // by them.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, folder.path().c_str());

    // Declared before the frame, since widgets need an application for as long as they live.
    const CViewerApp application(argc, argv);
    dicom::DApplication library;
    library.fillRegistry();
    CMainFrame frame;
    frame.coverDesktop();

    using test::DicomImage;
    bench::Report report;
    measureWindowStep(report, frame,
                      DicomImage{.modality = "CR", .size = {2048, 2560}}.writeTo(folder / "cr"));
    measureCineStep(report, frame,
                    DicomImage{.modality = "XA", .size = {1024, 1024}, .frames = 25}.writeTo(folder / "xa"));
    measureMemory(report, frame, DicomImage{.size = {512, 512}}.writeTo(folder / "ct"));
    return report.exitCode();
}
