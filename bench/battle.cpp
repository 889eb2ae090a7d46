// A whole battle run headless: a synthetic defender's city (a town hall, 80 buildings, 150 walls)
// entered through the battle manager and looped tick by tick for scouting and the fight (900 +
// 5,400 ticks) until it ends on time. No units yet. The figure that matters is ticks per second,
// printed beside the 30 a second a battle runs at.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "support/AppFixture.h"
#include "support/HeadlessBattle.h"
#include "engine/base/Log.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kRealTicksPerSecond = 30.0;
constexpr int kBuildings = 80;
constexpr int kWalls = 150;

const std::vector<std::string> kCodes = {"DEF_1", "DEF_2", "DEF_3", "RES_1", "RES_2", "RES_3", "STO_1", "STO_2",
                                         "STO_3", "BAR_1", "BAR_2", "AMC_1", "LAB_1", "SPF_1", "CLC_1", "BDH_1"};

using testing_support::HeadlessBattle;
using testing_support::HeadlessBattleInput;

// state.range(0): 1 keeps the checksum line of every tick, as the tests do.
void BM_Battle(benchmark::State& state) {
    const std::string folder = HeadlessBattle::stageProcess();
    // The battle's log lines (a dropped message every 300 ticks with no server) are not measured.
    engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    HeadlessBattleInput input;
    input.description = testing_support::makeSyntheticBattle(kBuildings, kCodes, kWalls);
    input.keepCheckSums = state.range(0) != 0;
    long long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBattle::enter(input);
        state.ResumeTiming();
        const testing_support::HeadlessResult result = HeadlessBattle::play(input);
        if (!result.outcome.ended || result.outcome.endReason != BattleMgr::END_TIME) {
            state.SkipWithError("the battle did not end on time");
            break;
        }
        ticks += result.loops;
        benchmark::DoNotOptimize(result.outcome.endTick);
    }
    const BattleData* data = BattleMgr::getInstance()->getBattleData();
    state.counters["objects"] = data ? static_cast<double>(data->getObjects().size()) : 0;
    state.counters["ticks_per_battle"] = state.iterations() ? static_cast<double>(ticks) / state.iterations() : 0;
    state.SetItemsProcessed(ticks);
    testing_support::resetProcessState();
    engine::setLogSink(previous);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_Battle)->ArgName("checksums")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Ticks per second from the CPU time of each run, beside the 30 a second of a real battle.
class TicksReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        bench_support::forEachTimedRun(runs, [](const Run& run, double seconds) {
            const auto it = run.counters.find("ticks_per_battle");
            if (it == run.counters.end()) return;
            const double perSecond = it->second.value / seconds;
            std::printf("%s: %.0f ticks per second, %.1f times real time (%.0f ticks a second)\n",
                        run.benchmark_name().c_str(), perSecond, perSecond / kRealTicksPerSecond, kRealTicksPerSecond);
        });
    }
};

} // namespace

int main(int argc, char** argv) {
    TicksReporter reporter;
    return bench_support::runWithReporter(argc, argv, reporter);
}
