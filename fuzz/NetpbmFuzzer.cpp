// The input is a gray or pixel map, opened as the viewer does.

#include "fuzz/Fuzzer.h"
#include "fuzz/Viewing.h"
#include "tests/support/Files.h"
#include "viewer/documents/CPGMDoc.h"

void fuzz::tryInput(std::string_view input) {
    static const test::TemporaryFolder folder;

    test::writeFile(folder / "map", input);
    view<viewer::CPGMDoc>(folder / "map");
}
