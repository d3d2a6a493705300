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
            [](const std::string& text) { showMessage(nullptr, text.c_str()); });
    library_.emplace().init();
}

} // namespace viewer
