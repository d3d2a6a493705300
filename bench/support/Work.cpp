/*
 * Times works through Google Benchmark and gives back the figures instead of printing them.
 * secondsPerRun() calls timeOneRound() for each work in each round, and a Stopwatch takes the
 * result out of the library. The library's list of benchmarks is global, so two timings must not
 * run at once.
 */
#include "bench/support/Work.h"

#include "tests/support/Command.h"
#include "tests/support/Process.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>

namespace bench {

namespace {

constexpr int rounds = 7;
constexpr double leastSecondsPerRound = 0.05;

/// Keeps the time of a benchmark in place of printing it.
class Stopwatch final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // The accumulated time covers all iterations: 0.06 s over 30 of them is 0.002 s a run.
        seconds = runs.front().real_accumulated_time / static_cast<double>(runs.front().iterations);
    }

    double seconds = 0;
};

double timeOneRound(const Work& work) {
    using Clock = std::chrono::steady_clock;
    const auto loop = [&work](benchmark::State& state) {
        for (auto _ : state) {
            work.prepare();
            const auto start = Clock::now();
            work.run();
            // Keeps the compiler from dropping or delaying the work's writes to memory past the
            // second clock reading.
            benchmark::ClobberMemory();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
    };
    // Otherwise the works of earlier rounds would run again with this one.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark(work.name.c_str(), loop)->UseManualTime()->MinTime(leastSecondsPerRound);
    Stopwatch stopwatch;
    benchmark::RunSpecifiedBenchmarks(&stopwatch);
    return stopwatch.seconds;
}

} // namespace

Work memcpyOf(std::size_t byteCount) {
    // Not zeros: pages that were never written are all the same page.
    const auto buffers = std::make_shared<std::vector<char>>(2 * byteCount, 'x');
    return {"memcpy", [=] { std::memcpy(buffers->data() + byteCount, buffers->data(), byteCount); }};
}

Work command(std::string name, std::string commandLine) {
    return {std::move(name), [commandLine = std::move(commandLine)] { test::outputOf(commandLine); }};
}

std::vector<double> secondsPerRun(const std::vector<Work>& works) {
    // Any measured time is below infinity, so the first round always counts.
    std::vector<double> best(works.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t index = 0; index < works.size(); ++index)
            best[index] = std::min(best[index], timeOneRound(works[index]));
    return best;
}

double residentMegabytes() {
    ::malloc_trim(0);
    return test::residentMegabytes(::getpid());
}

} // namespace bench
