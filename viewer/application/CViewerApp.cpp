#include "viewer/application/CViewerApp.h"

#include "viewer/res/Drawing.h"
#include "viewer/res/Pictures.h"
#include "viewer/res/Texts.h"
#include "viewer/res/Theme.h"

namespace viewer {

CViewerApp::CViewerApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(text::profileKey);
    setApplicationName(text::applicationTitle);
    setWindowIcon(iconOf(picture::application));
    applyTheme();
}

void CViewerApp::InitInstance() {
    mainFrame_ = std::make_unique<CMainFrame>();
    mainFrame_->coverDesktop();
}

} // namespace viewer
