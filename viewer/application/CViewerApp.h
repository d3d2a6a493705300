#pragma once

#include "viewer/application/StopSignals.h"
#include "viewer/frames/CMainFrame.h"

#include <QApplication>

#include <memory>

namespace viewer {

/// The program: the main frame, and the DICOM library with its server.
class CViewerApp : public QApplication {
public:
    CViewerApp(int& argc, char** argv);

    /// Shows the main frame and starts the library.
    void InitInstance();

private:
    StopSignals stopSignals_;
    std::unique_ptr<CMainFrame> mainFrame_;
};

} // namespace viewer
