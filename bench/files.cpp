// Reading a whole file and writing one user default, each beside its floor in the same run:
// one sized read of the same file, and one atomic write of a file the size of what changed.
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"

#include "RatioReporter.h"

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

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWithRatios(argc, argv, [](const std::string& workload) {
        if (workload == "5MB") return bench_support::RatioReporter::Pair{"BM_ReadFile", "BM_Floor", "sized read"};
        return bench_support::RatioReporter::Pair{"BM_WriteDefault", "BM_Floor", "atomic write"};
    });
}
