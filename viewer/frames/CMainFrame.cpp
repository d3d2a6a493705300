/*
 * Runs the main window's commands. LoadLocal opens a directory reader and hands over to Worklist,
 * which lets the user choose an image and a pane; OpenSeriesInPane then loads the file and passes
 * the result to the base class. The combo box of series and the base class's series() run in
 * parallel, so an index into one is used for the other, and additions and removals must be made to
 * both.
 */
#include "viewer/frames/CMainFrame.h"

#include "dicom/core/Log.h"
#include "dicom/core/Text.h"
#include "viewer/annotation/CAnnoFrame.h"
#include "viewer/dialogs/CBrowserDlg.h"
#include "viewer/dialogs/CMonitorSetupDlg.h"
#include "viewer/dialogs/CSelectPaneDlg.h"
#include "viewer/dialogs/MessageBox.h"
#include "viewer/dialogs/PrintJob.h"
#include "viewer/film/PrintScrollView.h"
#include "viewer/film/dialogs/DicomPrintDialog.h"
#include "viewer/frames/SerieControls.h"
#include "viewer/res/Texts.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace viewer {

// The order matters: createMenus puts the tool bar's toggle action in the View menu, and the width
// test needs serieControls_ to exist.
CMainFrame::CMainFrame() {
    setWindowTitle(text::applicationTitle);
    setWindowFlag(Qt::FramelessWindowHint);

    QToolBar* toolBar = createToolBar();
    createSerieControls();
    createMenus(*toolBar);
    addToolBar(toolBar);
    // The bars share a row where that does not take them beyond the first monitor.
    if (toolBar->sizeHint().width() + serieControls_->sizeHint().width() > screen()->size().width())
        addToolBarBreak();
    addToolBar(serieControls_);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::coverDesktop() {
    const QRect desktop = screen()->virtualGeometry();
    setGeometry(desktop);
    if (desktop == screen()->geometry()) {
        showFullScreen();
    } else {
        // Full screen means one monitor, and window managers shrink a window that can be resized to one.
        setFixedSize(desktop.size());
        show();
    }
}

void CMainFrame::LoadLocal() {
    // Dialogs run their own event loop, in which the cine timer would go on firing.
    cine_.StopCine();
    const QString path = QFileDialog::getOpenFileName(this, {}, {}, "DICOMDIR Files (DICOMDIR)", nullptr,
                                                      QFileDialog::ReadOnly);
    if (path.isEmpty())
        return;
    try {
        // The reader gets the folder with its final slash: "/data/cd/DICOMDIR" becomes
        // "/data/cd/". If its constructor throws, emplace leaves lastReader_ empty, so the call to
        // Worklist below returns at once.
        lastReader_.emplace(QFile::encodeName(path.left(path.lastIndexOf('/') + 1)).toStdString());
    } catch (const std::exception& failure) {
        showFailure(this, failure, path);
    }
    Worklist();
}

void CMainFrame::Worklist() {
    cine_.StopCine();
    if (!lastReader_)
        return;
    CBrowserDlg browser(*lastReader_, this);
    if (browser.exec() != QDialog::Accepted)
        return;

    // The pane dialog works on panes(), which is empty until something has built it.
    requirePanes();
    CSelectPaneDlg paneChoice(panes(), this);
    if (paneChoice.exec() != QDialog::Accepted)
        return;
    // Without a selection in the dialog the current pane stays as it is.
    setCurrentPane(paneChoice.selection().value_or(currentPane_));
    OpenSeriesInPane(ImageDetails::of(browser.chosen()));
}

void CMainFrame::OpenSeriesInPane(const ImageDetails& details) {
    auto opened = std::make_unique<SeriesDocManager>(currentPane_, *centralWidget());
    const std::string file = QFile::encodeName(details.filePathText).toStdString();
    const auto report = [&](const std::exception& failure) {
        dicom::logException(failure, "file " + dicom::printableBytes(file));
        showFailure(this, failure, details.filePathText);
    };
    // When no file opens, the manager is dropped here and neither the panes nor the list have
    // changed.
    if (opened->openFiles({file}, report) == 0)
        return;

    cine_.StopCine();
    for (const auto& [document, frame] : opened->frames())
        document->setDetails(details);
    addSeries(std::move(opened));
    // addSeries limits the pane to those that exist, so the number is read back. With currentPane_
    // at 3 and two panes left after a new monitor setup, it becomes 1.
    currentPane_ = series().back()->pane();

    QComboBox& list = serieControls_->seriesList();
    list.addItem(details.patientsNameText + " " + details.filePathText);
    list.setCurrentIndex(list.count() - 1);
}

SeriesDocManager* CMainFrame::currentSeries() const {
    const int index = serieControls_->seriesList().currentIndex();
    return index < 0 ? nullptr : series()[index].get();
}

void CMainFrame::CloseSeries() {
    if (!currentSeries())
        return;
    QComboBox& list = serieControls_->seriesList();
    // The index is kept because removeItem changes the current one, while removeSeries must get
    // the same position.
    const int index = list.currentIndex();
    list.removeItem(index);
    removeSeries(index);
    // A series that took the place of the closed one has not been chosen; one that is selected has.
    list.setCurrentIndex(indexOf(selectedSeries()));
}

void CMainFrame::GoToSeries() {
    if (currentSeries())
        showSeries(serieControls_->seriesList().currentIndex());
}

void CMainFrame::stepSeries(int distance) {
    if (!currentSeries())
        return;
    QComboBox& list = serieControls_->seriesList();
    // Adding the count keeps the dividend from going negative: of three series, -1 from the first
    // gives (0 - 1 + 3) % 3 = 2, and +1 from the last gives 0. The count is not zero, since a
    // series is chosen.
    list.setCurrentIndex((list.currentIndex() + distance + list.count()) % list.count());
    GoToSeries();
}

void CMainFrame::arrangeSeries(void (SeriesDocManager::*arrangement)()) {
    if (SeriesDocManager* chosen = currentSeries()) {
        std::invoke(arrangement, chosen);
        RecalcLayout();
    }
}

void CMainFrame::Annotate() {
    if (!currentSeries())
        return;
    // The QPointer turns null when the annotation window is deleted, and the next call then makes
    // a new one.
    if (!annotationFrame_)
        annotationFrame_ = new CAnnoFrame(this);
    annotationFrame_->open(*currentSeries());
}

void CMainFrame::DicomPrint() {
    FilmSession session;
    if (DicomPrintDialog(session, this).exec() == QDialog::Accepted)
        openPrintPreview(std::move(session), printer(), *this);
}

void CMainFrame::MonitorSetup() {
    if (CMonitorSetupDlg(this).exec() != QDialog::Accepted)
        return;
    BuildPaneLayout();

    // The series in the list may have been covered by another, which then takes its place.
    if (const SeriesDocManager* listed = currentSeries())
        serieControls_->seriesList().setCurrentIndex(indexOf(panes()[listed->pane()].shownSeries()));
}

QPrinter& CMainFrame::printer() {
    // Looking for printers can take seconds, so it is not part of start-up.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CMainFrame::printImage() {
    const auto selected = selectedDocuments();
    if (selected.empty())
        return;

    const auto drawPage = [this, &image = *selected.front()](QPainter& page, int) {
        // Converts screen pixels to printer dots: at 96 dpi on the screen and 600 on paper the
        // factor is 6.25, and 512 pixels become 3200 dots.
        const double dotsPerPixel = double(page.device()->logicalDpiX()) / logicalDpiX();
        QSizeF size = QSizeF(image.zoomedSize()) * dotsPerPixel;
        // An image that fits is bounded by its own size and stays unchanged. One of 3200 x 3200 on
        // a page of 3000 x 4000 is bounded to 3000 x 3200 and, keeping its proportions, ends at
        // 3000 x 3000.
        size.scale(size.boundedTo(page.viewport().size()), Qt::KeepAspectRatio);
        page.drawImage(QRectF({0, 0}, size), image.shownImage());
    };
    PrintJob{1, drawPage, "The image could not be printed."}.run(printer(), this);
}

} // namespace viewer
