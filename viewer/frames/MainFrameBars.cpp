// The main frame's menus and bars: which command stands where, and what it calls.

#include "viewer/dialogs/CAboutDlg.h"
#include "viewer/frames/CMainFrame.h"
#include "viewer/frames/SerieControls.h"
#include "viewer/res/Drawing.h"
#include "viewer/res/Pictures.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPageSetupDialog>

namespace viewer {

// Takes the tool bar because its toggle action, which Qt keeps in step with the bar's visibility,
// serves as the View menu's item.
void CMainFrame::createMenus(QToolBar& toolBar) {
    QMenu* file = menuBar()->addMenu("&File");
    // The printer is fetched when the command runs, not here, which keeps the slow search for
    // printers out of start-up.
    file->addAction("P&rint Setup...", this, [this] { QPageSetupDialog(&printer(), this).exec(); });
    file->addSeparator();
    file->addAction("E&xit", this, &QWidget::close);

    QMenu* view = menuBar()->addMenu("&View");
    toolBar.toggleViewAction()->setText("&Toolbar");
    view->addAction(toolBar.toggleViewAction());
    view->addAction("&Status Bar")->setEnabled(false);

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("&About Kelvane...", this, [this] { CAboutDlg(this).exec(); });

    // These two actions belong to the window itself and stand in no menu, so they are reached by
    // their shortcuts.
    addAction("Open", QKeySequence::Open, this, &CMainFrame::LoadLocal);
    addAction("Print", QKeySequence::Print, this, &CMainFrame::printImage);
}

// Builds the bar from left to right, in the order of the calls below. The local lambdas each make
// one kind of button; they capture by reference and serve only during this call, whereas the
// handlers they connect copy what they need.
QToolBar* CMainFrame::createToolBar() {
    auto* bar = new QToolBar("Image Tools");
    bar->setIconSize({drawingSize, drawingSize});

    const auto button = [&](Drawing drawing, const char* name) {
        return bar->addAction(iconOf(drawing), name);
    };
    const auto command = [&](Drawing drawing, const char* name, auto effect) {
        QAction* action = button(drawing, name);
        connect(action, &QAction::triggered, this, effect);
        return action;
    };
    const auto imageCommand = [&](Drawing drawing, const char* name, void (CImageDoc::*operation)()) {
        // The handler outlives this function, so it holds its own copy of the member pointer. The
        // selection is read at each click, and with nothing selected the command does nothing.
        command(drawing, name, [this, operation] {
            for (CImageDoc* document : selectedDocuments())
                std::invoke(operation, document);
        });
    };
    // The group is created once, with the lambda, so all tool buttons share it. A QActionGroup is
    // exclusive by default: checking one tool unchecks the one before.
    const auto toolCommand = [&, tools = new QActionGroup(bar)](Drawing drawing, const char* name,
                                                                Tool tool) {
        QAction* action = tools->addAction(command(drawing, name, [this, tool] { setTool(tool); }));
        action->setCheckable(true);
        // Must follow setCheckable, as an action that cannot be checked ignores it. It does not
        // emit triggered, so setTool is not called; the button simply matches the initial value of
        // tool_.
        action->setChecked(tool == Tool::Select);
    };
    const auto cineCommand = [&](Drawing drawing, const char* name, void (Cine::*effect)()) {
        // The receiver is cine_ rather than the window, so these buttons act on its playback
        // directly and not through a method of the frame.
        connect(button(drawing, name), &QAction::triggered, &cine_, effect);
    };

    imageCommand(picture::negative, "Negative", &CImageDoc::invertImage);
    bar->addSeparator();
    imageCommand(picture::mirror, "Mirror", &CImageDoc::mirrorImage);
    imageCommand(picture::flip, "Flip", &CImageDoc::flipImage);
    bar->addSeparator();
    imageCommand(picture::rotateClockwise, "Rotate Clockwise", &CImageDoc::rotateImageClockwise);
    imageCommand(picture::rotateCounterClockwise, "Rotate Anticlockwise",
                 &CImageDoc::rotateImageCounterClockwise);
    bar->addSeparator();
    button(picture::histogram, "Histogram");
    bar->addSeparator();
    // The handlers are lambdas because stepSeries needs a distance, which the triggered signal
    // cannot supply.
    command(picture::arrowLeft, "Next Series", [this] { stepSeries(+1); });
    command(picture::arrowRight, "Previous Series", [this] { stepSeries(-1); });
    bar->addSeparator();
    toolCommand(picture::pointer, "Select", Tool::Select);
    toolCommand(picture::openHand, "Pan", Tool::Pan);
    toolCommand(picture::zoom, "Zoom", Tool::Zoom);
    toolCommand(picture::magnifier, "Magnify", Tool::Magnify);
    bar->addSeparator();
    button(picture::oneByOne, "1x1");
    button(picture::twoByTwo, "2x2");
    button(picture::fourByFour, "4x4");
    bar->addSeparator();
    command(picture::printer, "DICOM Print", &CMainFrame::DicomPrint);
    command(picture::monitors, "Monitor Setup", &CMainFrame::MonitorSetup);
    bar->addSeparator();
    cineCommand(picture::firstFrame, "First Frame", &Cine::showFirst);
    cineCommand(picture::previousFrame, "Previous Frame", &Cine::showPrevious);
    cineCommand(picture::stop, "Stop", &Cine::StopCine);
    cineCommand(picture::play, "Play", &Cine::PlayCine);
    cineCommand(picture::nextFrame, "Next Frame", &Cine::showNext);
    cineCommand(picture::lastFrame, "Last Frame", &Cine::showLast);
    return bar;
}

void CMainFrame::createSerieControls() {
    serieControls_ = new SerieControls;
    // The slider set its first value while SerieControls was being constructed, before this
    // connection. Cine starts from the same usualSpeed, so the two agree all the same.
    connect(serieControls_, &SerieControls::cineSpeedChanged, &cine_, &Cine::setSpeed);
    // A click on an image only changes the choice in the list. The pane is left alone until a
    // command such as Go To acts on that choice.
    connect(this, &CSerieFrameWnd::seriesClicked, &serieControls_->seriesList(), &QComboBox::setCurrentIndex);

    // Each action belongs to the window, and its text and tool tip must be set before addButton,
    // which copies them to the push button.
    const auto command = [this](const char* name, const char* toolTip, auto effect) {
        auto* action = new QAction(name, this);
        action->setToolTip(toolTip);
        connect(action, &QAction::triggered, this, effect);
        serieControls_->addButton(action);
    };
    command("Load Local", "Open an image from a DICOMDIR", &CMainFrame::LoadLocal);
    command("Worklist", "Open another image from the same DICOMDIR", &CMainFrame::Worklist);
    command("Close", "Close the series chosen in the list", &CMainFrame::CloseSeries);
    command("Go To", "Show the series chosen in the list", &CMainFrame::GoToSeries);
    serieControls_->addGap();
    command("Annotate", "Annotate and measure the series chosen in the list", &CMainFrame::Annotate);
    command("Tile", "Offer all images of the series to its pane",
            [this] { arrangeSeries(&SeriesDocManager::tile); });
    command("Stack", "Offer only the first image of the series to its pane",
            [this] { arrangeSeries(&SeriesDocManager::stack); });
}

} // namespace viewer
