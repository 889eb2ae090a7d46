// Localisation: parsing a table, looking texts up, and a language switch re-texting live labels;
// feature switches: kept answers beside parsing the file on every question.
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/LocalizationTable.h"
#include "Engine/Utility/Utility.h"
#include "Engine/Utility/JsonFile.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Builds a table of `lines` entries behind one comment line. With word "Sample", entry 0 reads
// "KEY_0" = "Sample text number 0\n"; where the \n inside the quotes is a backslash and an n, so
// the parser meets an escape as well as a comment.
std::string makeTable(int lines, const char* word) {
    std::string t = "// generated\n";
    for (int i = 0; i < lines; ++i) {
        t += "\"KEY_" + std::to_string(i) + "\" = \"" + word + " text number " + std::to_string(i) + "\\n\";\n";
    }
    return t;
}

// The text is built once outside the loop. The table is new in each iteration, so a parse starts
// from an empty table, and making and freeing it are part of the time.
void BM_ParseTable(benchmark::State& state) {
    const std::string text = makeTable(static_cast<int>(state.range(0)), "Sample");
    for (auto _ : state) {
        LocalizationTable table;
        table.parse(text);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTable)->Arg(2000);

void BM_LookUp(benchmark::State& state) {
    LocalizationTable table;
    table.parse(makeTable(2000, "Sample"));
    std::vector<std::string> keys;
    // 7919 shares no factor with 2200, so the keys run through all 2200 numbers in scattered order
    // before repeating: 0, 1319, 438 and so on. The table ends at KEY_1999, so about one look-up
    // in eleven misses.
    for (int i = 0; i < 10000; ++i) keys.push_back("KEY_" + std::to_string((i * 7919) % 2200)); // some missing
    for (auto _ : state) {
        for (const std::string& k : keys) benchmark::DoNotOptimize(table.findText(k));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_LookUp);

// A live label as the manager sees it. It registers its own address and takes it back in the
// destructor, so it must stay at one address and be destroyed before the manager is.
class Label : public LocalizedLabel {
public:
    explicit Label(std::string t) : text_(std::move(t)) {
        LanguageManager::getInstance()->addLabelBM(this);
        id_ = globalLabelBMID++;
    }
    ~Label() override { LanguageManager::getInstance()->removeLabelBM(this); }
    int getLabelId() const override { return id_; }
    std::string getLabelText() const override { return text_; }
    void setLabelText(const std::string& t) override { text_ = t; }

private:
    std::string text_;
    int id_;
};

// A language switch with many live labels: both tables are read from files, as in play.
void BM_LanguageSwitch(benchmark::State& state) {
    char pattern[] = "/tmp/brakmoor-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    mkdir((dir + "/common").c_str(), 0700);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything reads it. The folder has to exist by then, as a stream creates none.
    std::ofstream(dir + "/common/localization_vn") << makeTable(2000, "Mau");
    std::ofstream(dir + "/common/localization_en") << makeTable(2000, "Sample");
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::getInstance()->setResourceRoot(dir);
    engine::FileUtils::getInstance()->setWritablePath(dir + "/writable");
    {
        // The enclosing block destroys the labels before LanguageManager::destroyInstance below;
        // their destructors still call the manager.
        std::vector<std::unique_ptr<Label>> labels;
        // The label count must stay within the 2000 keys of the tables for each label to have a
        // text.
        for (int i = 0; i < state.range(0); ++i)
            labels.emplace_back(new Label(localizedText("KEY_" + std::to_string(i))));
        int language = LanguageManager::ENGLISH;
        for (auto _ : state) {
            LanguageManager::getInstance()->setLanguage(language);
            // Alternating makes successive iterations ask for different languages.
            language = language == LanguageManager::ENGLISH ? LanguageManager::VIETNAMESE : LanguageManager::ENGLISH;
        }
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    }
    LanguageManager::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    const std::string command = "rm -rf '" + dir + "'";
    if (std::system(command.c_str()) != 0) state.SkipWithError("cannot remove the folder");
}
BENCHMARK(BM_LanguageSwitch)->Arg(1000)->Unit(benchmark::kMillisecond);

// Runs `body` at once, so it may capture locals by reference. The writable folder is new and
// empty, so no file stored by an earlier run is found there.
void withPack(const std::function<void()>& body) {
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::getInstance()->setResourceRoot(std::string(BRAKMOOR_SOURCE_DIR) + "/resources");
    char pattern[] = "/tmp/brakmoor-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    engine::FileUtils::getInstance()->setWritablePath(dir);
    body();
    Utility::resetFeatureSwitches();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    const std::string command = "rm -rf '" + dir + "'";
    // There is no benchmark state here to report a failure through, so the program stops.
    if (std::system(command.c_str()) != 0) std::abort();
}

void BM_IsOpenFeatureKept(benchmark::State& state) {
    withPack([&] {
        Utility::curTime = 1467331200;
        for (auto _ : state) benchmark::DoNotOptimize(Utility::isOpenFeature("buyUranium"));
    });
}
BENCHMARK(BM_IsOpenFeatureKept);

// What every question cost when the file was parsed for each one.
void BM_IsOpenFeatureParsedEachTime(benchmark::State& state) {
    withPack([&] {
        for (auto _ : state) {
            auto doc = jsonfile::load("json/OpeningConfig.json");
            // Asks only whether the member exists, so the time is loading, parsing and freeing the
            // document, without working out the switch's answer.
            benchmark::DoNotOptimize(doc->HasMember("buyUranium"));
        }
    });
}
BENCHMARK(BM_IsOpenFeatureParsedEachTime);

} // namespace

// Stands outside the unnamed namespace because it defines the program's main.
BENCHMARK_MAIN();
