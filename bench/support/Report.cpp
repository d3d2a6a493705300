/*
 * Turns timings into one printed line for each goal. The timing methods pass figures from
 * secondsPerRun() to figure(), which judges them and sets the flag that exitCode() reads; one miss
 * stays, whatever follows.
 */
#include "bench/support/Report.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace bench {

namespace {

constexpr double millisecondsPerSecond = 1000;

} // namespace

void Report::ratio(const Work& work, const Work& yardstick, Goal goal) {
    // Timed in one call, so that both take turns in the same rounds: 0.003 s against 0.002 s gives
    // 1.50 x.
    const std::vector<double> seconds = secondsPerRun({work, yardstick});
    std::ostringstream detail;
    detail << std::fixed << std::setprecision(2) << "(" << seconds[0] * millisecondsPerSecond
           << " ms against " << seconds[1] * millisecondsPerSecond << " ms)";
    figure(work.name + " / " + yardstick.name, seconds[0] / seconds[1], "x", goal, detail.str());
}

void Report::milliseconds(const Work& work, Goal goal) {
    figure(work.name, secondsPerRun({work}).front() * millisecondsPerSecond, "ms", goal);
}

void Report::figure(
    const std::string& name, double value, const std::string& unit, Goal goal, const std::string& detail) {
    const bool upper = goal.bound == Goal::Bound::AtMost;
    // The limit itself meets the goal, and a NaN meets neither kind.
    const bool met = upper ? value <= goal.limit : value >= goal.limit;
    missed_ |= !met;
    std::printf("%-6s  %-56s %8.2f %-2s  goal %s %-4g  %s\n", met ? "met" : "MISSED", name.c_str(), value,
                unit.c_str(), upper ? "<=" : ">=", goal.limit, detail.c_str());
    // Shows the line before the next long timing, even where stdout is a pipe.
    std::fflush(stdout);
}

} // namespace bench
