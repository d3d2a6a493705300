#include "viewer/application/CViewerApp.h"

#include "viewer/dialogs/MessageBox.h"
#include "viewer/res/Drawing.h"
#include "viewer/res/Pictures.h"
#include "viewer/res/Texts.h"
#include "viewer/res/Theme.h"

namespace viewer {
namespace {

bool hasDisplay() {
    return !QStringList{"offscreen", "minimal"}.contains(QGuiApplication::platformName());
}

} // namespace

CViewerApp::CViewerApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(text::profileKey);
    setApplicationName(text::applicationTitle);
    setWindowIcon(iconOf(picture::application));
    applyTheme();
}

void CViewerApp::InitInstance() {
    mainFrame_.emplace().coverDesktop();
    console_.emplace();
    if (hasDisplay())
        dicom::DApplication::setFatalMessageHandler(
            [](const std::string& text) { showMessage(nullptr, QString::fromStdString(text)); });
    library_.emplace().init();
    // A server alone that cannot listen serves nobody, and has to tell whatever started it. The viewer
    // still shows what is on a disc.
    if (!library_->listenerThread->port()) {
        if (!hasDisplay())
            dicom::DApplication::fatalExit(false);
        showMessage(&*mainFrame_, QString("The DICOM server cannot listen on port %1, so no image can be "
                                          "received. Standard error says why.")
                                      .arg(library_->port));
    }
}

} // namespace viewer
