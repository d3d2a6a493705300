#include "viewer/application/CViewerApp.h"

int main(int argc, char** argv) {
    viewer::CViewerApp theApp(argc, argv);
    theApp.InitInstance();
    return theApp.exec();
}
