#include "viewer/documents/Window.h"

#include <algorithm>

namespace viewer {
namespace {

constexpr int white = 255;

} // namespace

Window Window::spanning(int smallest, int largest) {
    const int half = (largest - smallest + 1) / 2;
    return {smallest + half, std::max(1, 2 * half)};
}

int Window::shadeOf(int value) const {
    const int low = level - width / 2;
    const int high = level + width / 2;
    if (value <= low)
        return 0;
    return value <= high ? int((value - low - 1) * (double(white) / width)) : white;
}

WindowTable Window::table(PixelCoding coding, bool inverted) const {
    WindowTable result;
    for (std::uint16_t stored = 0; auto& entry : result.entries()) {
        const int shade = shadeOf(coding.valueOf(stored++));
        entry = imaging::uint16(inverted ? white - shade : shade);
    }
    return result;
}

} // namespace viewer
