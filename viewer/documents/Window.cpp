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

Window Window::full(int bits) {
    const int largest = (1 << bits) - 1;
    return {largest / 2, largest};
}

Window Window::spanning(int smallest, int largest) {
    // Only what lies above the ramp is white, so that ends one short of the largest value.
    const int width = std::max(1, largest - smallest);
    return {smallest + (width - 1) / 2, width};
}

WindowTable Window::table(PixelCoding coding, bool inverted) const {
    const Ramp ramp(*this);
    WindowTable result;
    const auto entries = result.entries();
    // The bits above the value make no difference, so the entries repeat.
    const auto period = entries.first(std::size_t{1} << (coding.lowBit + coding.bitsStored));
    for (std::uint16_t stored = 0; auto& entry : period) {
        const int shade = ramp(coding.valueOf(stored++));
        entry = imaging::uint16(inverted ? white - shade : shade);
    }
    for (auto next = entries.begin() + period.size(); next != entries.end();)
        next = std::ranges::copy(period, next).out;
    return result;
}

} // namespace viewer
