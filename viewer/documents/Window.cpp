#include "viewer/documents/Window.h"

#include <algorithm>

namespace viewer {
namespace {

constexpr int white = 255;

/// A window, with what is the same for every value worked out once.
class Ramp {
public:
    explicit Ramp(Window window)
        : low_(window.level - window.width / 2), high_(window.level + window.width / 2),
          slope_(double(white) / window.width) {}

    int operator()(int value) const {
        if (value <= low_)
            return 0;
        return value <= high_ ? int((value - low_ - 1) * slope_) : white;
    }

private:
    int low_;
    int high_;
    double slope_;
};

} // namespace

Window Window::spanning(int smallest, int largest) {
    const int half = (largest - smallest + 1) / 2;
    return {smallest + half, std::max(1, 2 * half)};
}

int Window::shadeOf(int value) const {
    return Ramp(*this)(value);
}

WindowTable Window::table(PixelCoding coding, bool inverted) const {
    const Ramp ramp(*this);
    WindowTable result;
    for (std::uint16_t stored = 0; auto& entry : result.entries()) {
        const int shade = ramp(coding.valueOf(stored++));
        entry = imaging::uint16(inverted ? white - shade : shade);
    }
    return result;
}

} // namespace viewer
