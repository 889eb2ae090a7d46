// Loading the configuration set with JsonMgr::init beside the floor for the same work in one run
// (one sized read of each file and a plain RapidJSON DOM parse of its bytes), on the sample set
// and on a synthetic set of about 5 MB of the same shape; then the getters per second.
#include "Game/Data/JsonMgr.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The files JsonMgr::init keeps, in its order.
const std::vector<std::string>& configurationFiles() {
    static const std::vector<std::string> files(std::begin(JsonMgr::kFileNames), std::end(JsonMgr::kFileNames));
    return files;
}

constexpr size_t kSyntheticBytes = 5u << 20;

std::string sampleRoot() { return std::string(BRAKMOOR_SOURCE_DIR) + "/resources/"; }

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

// Made at start and removed, with all it holds, when the program ends.
std::string makeTempFolder(const char* name) {
    std::string templ = std::string("/tmp/") + name + ".XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    if (!made) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::exit(1);
    }
    static std::vector<std::string> madeFolders;
    if (madeFolders.empty())
        std::atexit([] {
            for (const std::string& folder : madeFolders) ::nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        });
    madeFolders.push_back(made);
    return std::string(made) + "/";
}

// An empty writable folder: no stored copies, so init reads the packaged files as the floor does.
void useFreshDefaults() {
    static const std::string writable = makeTempFolder("bench_json_config_defaults");
    engine::FileUtils::getInstance()->setWritablePath(writable);
}

std::string readWhole(const std::string& path) {
    std::string out;
    engine::FileUtils::readFile(path, out);
    return out;
}

std::string serialize(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool isLevelName(const char* name) {
    if (*name == '\0') return false;
    for (const char* c = name; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

// More levels of the same shape: each object whose members are all levels gets `times` as many
// (copies of its last level).
void growLevels(rapidjson::Value& entry, rapidjson::Document::AllocatorType& a, int times) {
    if (!entry.IsObject() || entry.MemberCount() == 0) return;
    for (auto it = entry.MemberBegin(); it != entry.MemberEnd(); ++it)
        if (!isLevelName(it->name.GetString())) return;
    const int have = static_cast<int>(entry.MemberCount());
    const rapidjson::Value last(entry.MemberBegin()[have - 1].value, a);
    for (int n = have + 1; n <= have * times; ++n)
        entry.AddMember(rapidjson::Value(std::to_string(n).c_str(), a), rapidjson::Value(last, a), a);
}

// More codes of the same shape: `copies` copies of every top-level member (or array element),
// under new names.
void growCodes(rapidjson::Document& doc, int copies) {
    auto& a = doc.GetAllocator();
    const rapidjson::Value original(doc, a);
    for (int copy = 1; copy < copies; ++copy) {
        if (doc.IsArray()) {
            for (const auto& element : original.GetArray()) doc.PushBack(rapidjson::Value(element, a), a);
        } else if (doc.IsObject()) {
            for (auto it = original.MemberBegin(); it != original.MemberEnd(); ++it) {
                const std::string name = std::string(it->name.GetString()) + "_" + std::to_string(100 + copy);
                doc.AddMember(rapidjson::Value(name.c_str(), a), rapidjson::Value(it->value, a), a);
            }
        }
    }
}

constexpr int kLevelsGrowth = 4;

// The sample set grown to about kSyntheticBytes (each file in its share of the sample's bytes:
// four times the levels, then as many copies of its codes as that share needs), written into a
// temporary resource folder.
const std::string& syntheticRoot() {
    static const std::string root = [] {
        const std::string dir = makeTempFolder("bench_json_config_set");
        engine::FileUtils::getInstance()->createDirectory(dir + "json");
        size_t sampleBytes = 0;
        for (const std::string& file : configurationFiles()) sampleBytes += readWhole(sampleRoot() + file).size();
        const double scale = sampleBytes == 0 ? 1.0 : static_cast<double>(kSyntheticBytes) / sampleBytes;
        size_t written = 0;
        for (const std::string& file : configurationFiles()) {
            const std::string bytes = readWhole(sampleRoot() + file);
            if (bytes.empty()) continue;
            rapidjson::Document doc;
            doc.Parse(bytes.c_str(), bytes.size());
            if (doc.HasParseError()) continue;
            growLevels(doc, doc.GetAllocator(), kLevelsGrowth);
            if (doc.IsObject())
                for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it)
                    growLevels(it->value, doc.GetAllocator(), kLevelsGrowth);
            const size_t grown = serialize(doc).size();
            const double wanted = scale * static_cast<double>(bytes.size());
            growCodes(doc, std::max(1, static_cast<int>(wanted / static_cast<double>(grown) + 0.5)));
            const std::string out = serialize(doc);
            written += out.size();
            engine::FileUtils::getInstance()->writeStringToFile(out, dir + file);
        }
        std::fprintf(stderr, "synthetic set: %zu bytes (sample %zu bytes) in %s\n", written, sampleBytes, dir.c_str());
        return dir;
    }();
    return root;
}

size_t setBytes(const std::string& root) {
    size_t total = 0;
    for (const std::string& file : configurationFiles()) {
        struct stat st {};
        if (::stat((root + file).c_str(), &st) == 0) total += static_cast<size_t>(st.st_size);
    }
    return total;
}

void useRoot(const std::string& root) {
    useFreshDefaults();
    engine::FileUtils::getInstance()->setResourceRoot(root);
}

void loadWithJsonMgr(benchmark::State& state, const std::string& root) {
    useRoot(root);
    JsonMgr* config = JsonMgr::getInstance();
    for (auto _ : state) {
        config->init();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setBytes(root)));
}

// Floor: each file opened, sized and read in one read, then parsed into a DOM, the documents
// kept until the next round replaces them (as init replaces what it held). An in-place parse
// would be cheaper but is other work: its document keeps pointers into the read text instead of
// copies of the strings.
void loadFloor(benchmark::State& state, const std::string& root) {
    const std::vector<std::string>& files = configurationFiles();
    std::vector<rapidjson::Document> held(files.size());
    for (auto _ : state) {
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string path = root + files[i];
            const int fd = ::open(path.c_str(), O_RDONLY);
            if (fd < 0) continue;
            struct stat st {};
            ::fstat(fd, &st);
            // Not zero-filled first; ended by a terminator, so the parse reads a string stream
            // (the fastest of RapidJSON's parses that copy the text into the document).
            const size_t size = static_cast<size_t>(st.st_size);
            std::unique_ptr<char[]> bytes(new char[size + 1]);
            const ssize_t got = ::read(fd, bytes.get(), size);
            ::close(fd);
            if (got != st.st_size) continue;
            bytes[size] = '\0';
            rapidjson::Document doc;
            doc.Parse(bytes.get());
            held[i] = std::move(doc);
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setBytes(root)));
}

void BM_InitSample(benchmark::State& state) { loadWithJsonMgr(state, sampleRoot()); }
BENCHMARK(BM_InitSample)->Name("BM_Init/sample")->Unit(benchmark::kMicrosecond);
void BM_FloorSample(benchmark::State& state) { loadFloor(state, sampleRoot()); }
BENCHMARK(BM_FloorSample)->Name("BM_Floor/sample")->Unit(benchmark::kMicrosecond);

void BM_InitSynthetic(benchmark::State& state) { loadWithJsonMgr(state, syntheticRoot()); }
BENCHMARK(BM_InitSynthetic)->Name("BM_Init/synthetic_5MB")->Unit(benchmark::kMillisecond);
void BM_FloorSynthetic(benchmark::State& state) { loadFloor(state, syntheticRoot()); }
BENCHMARK(BM_FloorSynthetic)->Name("BM_Floor/synthetic_5MB")->Unit(benchmark::kMillisecond);

// ---- the getters: look-ups per second, over every code and level the sample set configures

using CodeLevels = std::vector<std::pair<std::string, int>>;

// Every (code, level) of a [code][level] file of the sample set.
CodeLevels codeLevelsOf(const std::vector<std::string>& files) {
    CodeLevels out;
    for (const std::string& file : files) {
        const std::string bytes = readWhole(sampleRoot() + file);
        rapidjson::Document doc;
        doc.Parse(bytes.c_str(), bytes.size());
        if (doc.HasParseError() || !doc.IsObject()) continue;
        for (auto code = doc.MemberBegin(); code != doc.MemberEnd(); ++code) {
            if (!code->value.IsObject()) continue;
            for (auto level = code->value.MemberBegin(); level != code->value.MemberEnd(); ++level)
                if (isLevelName(level->name.GetString()))
                    out.emplace_back(code->name.GetString(), std::atoi(level->name.GetString()));
        }
    }
    if (out.empty()) out.emplace_back("", 1);
    return out;
}

JsonMgr* loadedSet(const std::string& root) {
    useRoot(root);
    JsonMgr* config = JsonMgr::getInstance();
    config->init();
    return config;
}

template <class Look>
void lookUps(benchmark::State& state, const std::string& root, const CodeLevels& keys, Look look) {
    const JsonMgr* config = loadedSet(root);
    size_t i = 0;
    for (auto _ : state) {
        const auto& key = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(look(*config, key.first, key.second));
    }
    state.SetItemsProcessed(state.iterations());
}

// Troops and the heroes and gods (answered from their own files).
const CodeLevels& troopKeys() {
    static const CodeLevels keys = codeLevelsOf({"json/Troop.json", "json/KingQueen.json"});
    return keys;
}
const CodeLevels& defenceKeys() {
    static const CodeLevels keys = codeLevelsOf({"json/Defence.json"});
    return keys;
}
const CodeLevels& userLevels() {
    static const CodeLevels keys = [] {
        CodeLevels levels;
        for (int level = 1; level <= 300; ++level) levels.emplace_back("", level);
        return levels;
    }();
    return keys;
}

void troopInfo(benchmark::State& state, const std::string& root) {
    lookUps(state, root, troopKeys(),
            [](const JsonMgr& c, const std::string& code, int level) { return c.getTroopInfo(code, level); });
}
void defenseData(benchmark::State& state, const std::string& root) {
    lookUps(state, root, defenceKeys(),
            [](const JsonMgr& c, const std::string& code, int level) { return c.getDataDefense(code, level); });
}
void expOfLevel(benchmark::State& state, const std::string& root) {
    lookUps(state, root, userLevels(),
            [](const JsonMgr& c, const std::string&, int level) { return c.getExpOfLevel(level); });
}

void BM_GetTroopInfoSample(benchmark::State& state) { troopInfo(state, sampleRoot()); }
BENCHMARK(BM_GetTroopInfoSample)->Name("BM_GetTroopInfo/sample");
void BM_GetTroopInfoSynthetic(benchmark::State& state) { troopInfo(state, syntheticRoot()); }
BENCHMARK(BM_GetTroopInfoSynthetic)->Name("BM_GetTroopInfo/synthetic_5MB");
void BM_GetDataDefenseSample(benchmark::State& state) { defenseData(state, sampleRoot()); }
BENCHMARK(BM_GetDataDefenseSample)->Name("BM_GetDataDefense/sample");
void BM_GetDataDefenseSynthetic(benchmark::State& state) { defenseData(state, syntheticRoot()); }
BENCHMARK(BM_GetDataDefenseSynthetic)->Name("BM_GetDataDefense/synthetic_5MB");
void BM_GetExpOfLevelSample(benchmark::State& state) { expOfLevel(state, sampleRoot()); }
BENCHMARK(BM_GetExpOfLevelSample)->Name("BM_GetExpOfLevel/sample");
void BM_GetExpOfLevelSynthetic(benchmark::State& state) { expOfLevel(state, syntheticRoot()); }
BENCHMARK(BM_GetExpOfLevelSynthetic)->Name("BM_GetExpOfLevel/synthetic_5MB");

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWithRatios(argc, argv, [](const std::string&) {
        return bench_support::RatioReporter::Pair{"BM_Init", "BM_Floor", "read + parse"};
    });
}
