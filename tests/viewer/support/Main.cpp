#include "tests/support/Files.h"
#include "viewer/application/CViewerApp.h"

#include <gmock/gmock.h>

namespace {

// Two monitors side by side, which make a desktop of 1600 x 900.
constexpr char screens[] = R"({"windowFrameMargins": false, "screens": [
    {"name": "left", "x": 0, "y": 0, "width": 800, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96},
    {"name": "right", "x": 800, "y": 0, "width": 800, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96}]})";

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // The user's own profile is neither read nor written, and the user's printers get no job.
    const test::TemporaryFolder home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().c_str());
    qputenv("CUPS_SERVER", (home / "no-print-server").c_str());
    test::writeFile(home / "screens.json", screens);
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + home / "screens.json").c_str());

    const viewer::CViewerApp application(argc, argv);
    return RUN_ALL_TESTS();
}
