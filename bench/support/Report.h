#pragma once

#include "bench/support/Work.h"

#include <string>

namespace bench {

struct Goal {
    enum class Bound { AtMost, AtLeast };

    Bound bound;
    double limit;
};

constexpr Goal atMost(double limit) {
    return {Goal::Bound::AtMost, limit};
}

constexpr Goal atLeast(double limit) {
    return {Goal::Bound::AtLeast, limit};
}

/// Prints one line for each goal: whether it was met, the figure, and what lies behind it.
///
///     int main() {
///         bench::Report report;
///         report.ratio({"flip", [&] { image.flip(); }}, bench::memcpyOf(size), bench::atMost(3));
///         return report.exitCode();
///     }
class Report {
public:
    /// The time of the work as a multiple of the time of the yardstick.
    void ratio(const Work& work, const Work& yardstick, Goal goal);

    /// The time of the work in milliseconds.
    void milliseconds(const Work& work, Goal goal);

    /// Anything that the program measured itself, such as a growth of residentMegabytes().
    void figure(const std::string& name,
                double value,
                const std::string& unit,
                Goal goal,
                const std::string& detail = {});

    /// Zero if every goal was met.
    int exitCode() const { return missed_ ? 1 : 0; }

private:
    bool missed_ = false;
};

} // namespace bench
