#pragma once

#include "dicom/app/DApplication.h"
#include "tests/support/Files.h"
#include "tests/viewer/support/Dialogs.h"
#include "tests/viewer/support/Pictures.h"
#include "tests/viewer/support/Widgets.h"
#include "viewer/frames/CMainFrame.h"

#include <gtest/gtest.h>

namespace test {

/// A test with the main frame on a desktop of 1600 x 900, an empty profile, and a folder for files.
class Workbench : public testing::Test {
protected:
    Workbench();

    /// Opens a file as a new series, as "Load Local" does after its dialogs.
    void openFile(const std::string& path, int pane = 0);
    /// Opens a picture by way of a PGM or, if it has colours, a PPM file of that name.
    viewer::CImageDoc& open(const QImage& picture, int pane = 0, const std::string& name = "image");

    /// Divides the desktop, as one monitor, into panes.
    void usePanes(int columns, int rows);

    /// Clicks a button of the main frame.
    void press(const QString& text) const { test::press(frame, text); }

    viewer::CImageDoc& document(int series = 0) const { return frame.series().at(series)->firstDocument(); }
    viewer::CImageView& view(int series = 0) const;
    /// Where mouse events go.
    QWidget& viewport(int series = 0) const { return *view(series).viewport(); }

    /// The pixels that the series' viewport has on the screen, once pending events are through.
    QImage onScreen(int series = 0) const;
    /// The part of the screen that shows the image at zoom 1. Small images stay clear of the overlay.
    QImage imageOnScreen(int series = 0) const;

    TemporaryFolder folder;
    dicom::DApplication library; ///< knows the SOP classes, but is not started
    Dialogs dialogs;
    viewer::CMainFrame frame;
};

} // namespace test
