// Reading a whole file and writing one user default, each beside its floor in the same run:
// one sized read of the same file, and one atomic write of a file the size of what changed.
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kStoredBytes = 5u << 20; // the stored configuration copies of a real install

// The writable folder of this run: a private temporary folder.
const std::string& folder() {
    static const std::string dir = [] {
        char templ[] = "/tmp/bench_files.XXXXXX";
        const char* made = ::mkdtemp(templ);
        std::string d = made ? std::string(made) + "/" : std::string("./");
        engine::FileUtils::getInstance()->setWritablePath(d);
        engine::FileUtils::getInstance()->setResourceRoot(d);
        return d;
    }();
    return dir;
}

const std::string& bigFile() {
    static const std::string path = [] {
        std::string p = folder() + "big.json";
        engine::FileUtils::getInstance()->writeStringToFile(std::string(kStoredBytes, 'c'), p);
        return p;
    }();
    return path;
}

void BM_ReadFile(benchmark::State& state) {
    const std::string& path = bigFile();
    for (auto _ : state) benchmark::DoNotOptimize(engine::FileUtils::getInstance()->getDataFromFile(path));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kStoredBytes));
}
BENCHMARK(BM_ReadFile)->Name("BM_ReadFile/5MB");

// Floor: open, size, one read into a buffer of that size.
void BM_SizedRead(benchmark::State& state) {
    const std::string& path = bigFile();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        struct stat st {};
        ::fstat(fd, &st);
        std::string out(static_cast<size_t>(st.st_size), '\0');
        benchmark::DoNotOptimize(::read(fd, &out[0], out.size()));
        ::close(fd);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kStoredBytes));
}
BENCHMARK(BM_SizedRead)->Name("BM_Floor/5MB");

// One small setting written with the stored copies in the defaults.
void BM_WriteDefault(benchmark::State& state) {
    folder();
    auto* ud = engine::UserDefault::getInstance();
    ud->setStringForKey("Config.json", std::string(kStoredBytes, 'c'));
    for (int i = 0; i < 40; ++i) ud->setIntegerForKey(("setting" + std::to_string(i)).c_str(), i);
    ud->flush();
    int n = 0;
    for (auto _ : state) {
        ud->setIntegerForKey("level", ++n);
        ud->flush();
    }
    engine::UserDefault::destroyInstance();
}
BENCHMARK(BM_WriteDefault)->Name("BM_WriteDefault/one_setting");

// Floor: one atomic write (mode 0600) of the small settings alone.
void BM_SmallAtomicWrite(benchmark::State& state) {
    std::string settings = "{";
    for (int i = 0; i < 41; ++i) settings += "\"setting" + std::to_string(i) + "\": \"" + std::to_string(i) + "\",";
    settings.back() = '}';
    const std::string path = folder() + "floor.json";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::FileUtils::getInstance()->writeStringToFile(settings, path, 0600));
}
BENCHMARK(BM_SmallAtomicWrite)->Name("BM_Floor/one_setting");

// Prints every run as usual and keeps the CPU time of each (benchmark, workload), to print the
// ratios to the floors once the run is over.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string full = run.run_name.function_name;
            const size_t slash = full.find('/');
            if (slash == std::string::npos) continue;
            auto& slot = times_[full.substr(slash + 1)][full.substr(0, slash)];
            if (median || slot.first == 0)
                slot = {run.GetAdjustedCPUTime(), median};
            else if (!slot.second)
                slot.first = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        std::printf("\nCPU time / floor's CPU time (1.0 = as cheap as the floor):\n");
        for (const auto& [workload, functions] : times_) {
            double floor = 0, own = 0;
            for (const auto& [name, t] : functions) (name == "BM_Floor" ? floor : own) = t.first;
            if (floor > 0 && own > 0) std::printf("  %-12s %6.2f\n", workload.c_str(), own / floor);
        }
    }

private:
    std::map<std::string, std::map<std::string, std::pair<double, bool>>> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
