#pragma once
// The console report of a benchmark program whose benchmarks are named "<function>/<workload>",
// each workload measured beside its floor: prints every run as usual, keeps the CPU time of each
// (function, workload) - the median when repetitions are asked for - and, once the run is over,
// prints each workload's CPU time as a multiple of its floor's (1.0 = as cheap as the floor).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

// Calls `keep(workload, function, run, median)` for each run of a benchmark named
// "<function>/<workload>" that counts: single runs, and the median of repeated ones. A median
// outranks the single runs it sums up: the callback is told which it is.
template <class Keep> void forEachMeasuredRun(const std::vector<benchmark::BenchmarkReporter::Run>& runs, Keep keep) {
    using Run = benchmark::BenchmarkReporter::Run;
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !median) continue;
        const std::string name = run.run_name.function_name;
        const size_t slash = name.find('/');
        if (slash == std::string::npos) continue;
        keep(name.substr(slash + 1), name.substr(0, slash), run, median);
    }
}

// Calls `take(run, seconds)` for each run that gives a time per iteration: single runs and the
// mean and median of repeated ones (a spread is no time), with the CPU time in seconds for a
// benchmark timed in milliseconds.
template <class Take> void forEachTimedRun(const std::vector<benchmark::BenchmarkReporter::Run>& runs, Take take) {
    using Run = benchmark::BenchmarkReporter::Run;
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) continue;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean" && run.aggregate_name != "median")
            continue;
        const double seconds = run.GetAdjustedCPUTime() / 1e3;
        if (seconds > 0) take(run, seconds);
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // For a workload: the function measured, its floor's function and the floor's short label.
    struct Pair {
        std::string measured;
        std::string floor;
        std::string label;
    };
    explicit RatioReporter(std::function<Pair(const std::string& workload)> pairOf) : pairOf_(std::move(pairOf)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        forEachMeasuredRun(
            runs, [this](const std::string& workload, const std::string& function, const Run& run, bool median) {
                auto& slot = times_[workload][function];
                if (median || !slot.second) slot = {run.GetAdjustedCPUTime(), median};
            });
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        std::printf("\nCPU time / floor's CPU time, medians when repeated (1.0 = as cheap as the floor):\n");
        for (const auto& [workload, functions] : times_) {
            const Pair pair = pairOf_(workload);
            const double measured = timeOf(functions, pair.measured);
            const double floor = timeOf(functions, pair.floor);
            if (measured <= 0 || floor <= 0) continue;
            std::printf("  %-18s vs %-14s %6.3f\n", workload.c_str(), pair.label.c_str(), measured / floor);
        }
    }

private:
    using Times = std::map<std::string, std::pair<double, bool>>;
    static double timeOf(const Times& functions, const std::string& function) {
        auto it = functions.find(function);
        return it == functions.end() ? 0 : it->second.first;
    }

    std::function<Pair(const std::string&)> pairOf_;
    std::map<std::string, Times> times_;
};

// main() of a program reporting through its own console reporter; `after` runs once the
// benchmarks have (the reporter's summary).
inline int runWithReporter(int argc, char** argv, benchmark::BenchmarkReporter& reporter,
                           const std::function<void()>& after = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (after) after();
    benchmark::Shutdown();
    return 0;
}

// main() of a program whose workloads are measured beside their floors.
inline int runWithRatios(int argc, char** argv, std::function<RatioReporter::Pair(const std::string&)> pairOf) {
    RatioReporter reporter(std::move(pairOf));
    return runWithReporter(argc, argv, reporter, [&reporter] { reporter.printRatios(); });
}

} // namespace bench_support
