#include "viewer/application/CViewerApp.h"

#include <csignal>

int main(int argc, char** argv) {
    // Standard error may be a pipe whose reader has gone. From the first warning of the framework on, and
    // for every log line that a peer causes, that must cost only the line.
    std::signal(SIGPIPE, SIG_IGN);

    viewer::CViewerApp theApp(argc, argv);
    theApp.InitInstance();
    return theApp.exec();
}
