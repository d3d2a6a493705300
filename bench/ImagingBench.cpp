// The image operations on a radiograph of 2048 x 2560 pixels, against copying as many bytes.

#include "bench/support/Report.h"
#include "imaging/Image.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace imaging;

constexpr int width = 2048;
constexpr int height = 2560;

/// Noise of 12 bits, which is harder on the cache than any real picture of that depth.
Image<Gray<uint16>> radiograph() {
    Image<Gray<uint16>> image;
    image.create(width, height);
    std::minstd_rand random;
    for (int r = 0; r < height; ++r)
        std::ranges::generate(image.writableRow(r), [&] { return Gray<uint16>::gray(random() % 4096); });
    return image;
}

} // namespace

int main() {
    using bench::atMost;
    bench::Report report;
    Image<Gray<uint16>> image = radiograph();

    WindowLevel<Gray<uint16>> table;
    std::iota(table.entries().begin(), table.entries().end(), 0);
    const auto applyLUT = [&] {
        Image<ARGB<uint8>> display;
        image.applyLUT(display, table);
    };
    report.ratio({"applyLUT to a new 32-bit image", applyLUT},
                 bench::memcpyOf(width * height * sizeof(ARGB<uint8>)), atMost(3));

    const bench::Work copy = bench::memcpyOf(image.packedSize());
    report.ratio({"mirror", [&] { image.mirror(); }}, copy, atMost(3));
    report.ratio({"flip", [&] { image.flip(); }}, copy, atMost(3));
    report.ratio({"rotateClockwise", [&] { image.rotateClockwise(); }}, copy, atMost(10));
    report.ratio({"rotateCounterClockwise", [&] { image.rotateCounterClockwise(); }}, copy, atMost(10));
    return report.exitCode();
}
