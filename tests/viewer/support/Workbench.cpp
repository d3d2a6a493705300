/*
 * Sets up the main frame for a test and offers shortcuts to open pictures, divide the desktop and
 * read pixels back. Pictures take the route of real files: they are saved in the test's folder and
 * then opened from there.
 */
#include "tests/viewer/support/Workbench.h"

#include <QSettings>
#include <QTest>

namespace test {

Workbench::Workbench() {
    QSettings().clear();
    library.fillRegistry();
    frame.coverDesktop();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
}

void Workbench::openFile(const std::string& path, int pane) {
    viewer::ImageDetails details;
    details.filePathText = QString::fromStdString(path);
    details.patientsNameText = "DOE, JANE";
    frame.setCurrentPane(pane);
    frame.OpenSeriesInPane(details);
}

viewer::CImageDoc& Workbench::open(const QImage& picture, int pane, const std::string& name) {
    // The name needs no suffix, because the format is given outright.
    EXPECT_TRUE(picture.save(QString::fromStdString(folder / name), picture.allGray() ? "PGM" : "PPM"));
    openFile(folder / name, pane);
    // Takes the series just opened to be the last in the list.
    return document(int(frame.series().size()) - 1);
}

void Workbench::usePanes(int columns, int rows) {
    viewer::MonitorLayout layout;
    layout.paneGrids[0] = {columns, rows};
    layout.writeToProfile();
    frame.BuildPaneLayout();
}

viewer::CImageView& Workbench::view(int series) const {
    return frame.series().at(series)->frames().front().frame->activeView();
}

QImage Workbench::onScreen(int series) const {
    return screenshot(viewport(series));
}

QImage Workbench::imageOnScreen(int series) const {
    if (document(series).zoom() != 1)
        document(series).setZoom(1, true);
    // The screenshot comes first because it runs pending events; the image's rectangle is then
    // read in the same state as the pixels.
    const QImage screen = onScreen(series);
    return screen.copy(view(series).imageRect());
}

} // namespace test
