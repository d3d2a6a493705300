// Reading a CT file of 512 x 512 pixels into an object, against reading the same file into a fresh buffer.

#include "bench/support/Report.h"
#include "dicom/app/DApplication.h"
#include "dicom/object/DFileContext.h"
#include "platform/InputFile.h"
#include "tests/support/Command.h"
#include "tests/support/Files.h"

#include <benchmark/benchmark.h>

namespace {

// A scanner's own header, with its many private elements, in front of a slice of the usual size.
constexpr const char* enlarge = R"(
import numpy, pydicom, sys
image = pydicom.dcmread(sys.argv[1])
image.PixelData = numpy.tile(image.pixel_array, (4, 4)).tobytes()
image.Rows = image.Columns = 512
image.save_as(sys.argv[2])
)";

/// The buffer is a vector, like that of an object's pixels, so both are cleared before they are filled.
void readIntoFreshBuffer(const std::string& fileName) {
    const platform::InputFile file(fileName, platform::Links::Follow);
    std::vector<std::byte> buffer(file.size());
    benchmark::DoNotOptimize(file.readAt(0, buffer));
}

} // namespace

int main() {
    dicom::DApplication application;
    application.fillRegistry();

    const test::TemporaryFolder folder;
    const std::string file = folder / "slice";
    test::runPython(enlarge, test::pydicomFile("test_files/CT_small.dcm") + " " + file);

    bench::Report report;
    report.ratio({"reading a CT file into an object",
                  [&] { dicom::DFileContext(file, platform::Links::Follow).read(); }},
                 {"reading it into a fresh buffer", [&] { readIntoFreshBuffer(file); }}, bench::atMost(2));
    return report.exitCode();
}
