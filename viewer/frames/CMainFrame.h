#pragma once

#include "dicom/dir/DicomDirReader.h"
#include "viewer/frames/CSerieFrameWnd.h"
#include "viewer/frames/Cine.h"

#include <QPointer>

#include <memory>
#include <optional>

class QPrinter;

namespace viewer {

class CAnnoFrame;
class SerieControls;

/// The viewer's window, which covers the whole desktop, and its commands. The menus and bars that offer
/// them are put together in MainFrameBars.cpp.
class CMainFrame : public CSerieFrameWnd {
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    /// Shows the frame, without a caption, across all monitors.
    void coverDesktop();

    /// Opens the image that the details name as a new series in the current pane, or says why it cannot.
    void OpenSeriesInPane(const ImageDetails& details);
    void setCurrentPane(int pane) { currentPane_ = pane; }

    /// The series that is chosen in the series list, or null.
    SeriesDocManager* currentSeries() const;

    const Cine& cine() const { return cine_; }

    /// The printer, as Print Setup left it.
    QPrinter& printer();

private:
    void createMenus(QToolBar& toolBar);
    QToolBar* createToolBar();
    void createSerieControls();

    void LoadLocal();
    void Worklist();
    void CloseSeries();
    void GoToSeries();
    /// Goes to the series that many places further down the list, which wraps around.
    void stepSeries(int distance);
    void arrangeSeries(void (SeriesDocManager::*arrangement)());
    void Annotate();
    void DicomPrint();
    void MonitorSetup();
    /// Prints the first selected image at its size on the screen, or as large as the page allows.
    void printImage();

    SerieControls* serieControls_ = nullptr;
    Cine cine_{*this};
    std::optional<dicom::DicomDirReader> lastReader_;
    int currentPane_ = 0;
    QPointer<CAnnoFrame> annotationFrame_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace viewer
