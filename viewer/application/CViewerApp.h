#pragma once

#include "dicom/app/DApplication.h"
#include "viewer/application/StopSignals.h"
#include "viewer/dialogs/CDicomConsoleDlg.h"
#include "viewer/frames/CMainFrame.h"

#include <QApplication>

#include <optional>

namespace viewer {

/// The program: the main frame, and the DICOM library with its server.
class CViewerApp : public QApplication {
public:
    CViewerApp(int& argc, char** argv);

    /// Shows the main frame and starts the library in the current folder. A bad configuration ends the
    /// process, after a message box if anybody can see one. So does a server that cannot listen, unless
    /// there is a display: the viewer then says so, and goes on.
    void InitInstance();

private:
    StopSignals stopSignals_;
    std::optional<dicom::DApplication> library_;
    std::optional<CDicomConsoleDlg> console_;
    std::optional<CMainFrame> mainFrame_;
};

} // namespace viewer
