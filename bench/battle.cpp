// A whole battle run headless: a synthetic defender's city (a town hall, 80 buildings, 150 walls)
// entered through the battle manager and looped tick by tick for scouting and the fight (900 +
// 5,400 ticks) until it ends on time, with no units (BM_Battle), with about 100 units of every
// classic kind against defences and traps (BM_FullBattle), and with a mixed army of heroes, gods,
// dark and later troops, spells and the summons they bring against every defence kind, defending
// heroes included (BM_MixedBattle), and that mixed battle recorded and played back by the replay
// manager for its whole 6,300 ticks at speed 1 and 2 (BM_ReplayFastForward). The figure that
// matters is ticks per second, printed beside the 30 a second a battle runs at (60 for a replay
// at speed 2); the full battle also prints the share of
// its time spent in path searches, target scans and the rest, from a meter only this program
// installs.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMeter.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/AppFixture.h"
#include "support/HeadlessBattle.h"
#include "engine/base/Log.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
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

// A benchmark's process for its runs: clean, in a folder of its own, its log lines (a battle with
// no server drops a message every 300 ticks) not measured; put back and the folder removed at the
// end.
class BenchStage {
public:
    BenchStage() : folder_(HeadlessBattle::stageProcess()), previous_(engine::setLogSink(engine::dropLogLine)) {}
    ~BenchStage() {
        testing_support::resetProcessState();
        engine::setLogSink(previous_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;

private:
    std::string folder_;
    engine::LogSink previous_;
};

// state.range(0): 1 keeps the checksum line of every tick, as the tests do.
void BM_Battle(benchmark::State& state) {
    const BenchStage stage;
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
}
BENCHMARK(BM_Battle)->ArgName("checksums")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the full battle ----------------------------------------------------------------------------

const std::vector<std::string> kFullCodes = {"DEF_1", "DEF_2", "DEF_3", "DEF_4", "DEF_5", "TRA_1", "TRA_4", "TRA_7",
                                             "RES_1", "RES_2", "STO_1", "STO_2", "BAR_1", "AMC_1", "LAB_1", "CLC_1"};
constexpr int kUnits = 100;
constexpr int kUnitKinds = 9;  // ARM_1 .. ARM_9
constexpr int kFirstDrop = 10; // ticks
constexpr int kDropEvery = 2;  // 100 units in the first ~200 ticks
constexpr int kFightTicks = BattleMgr::kFightSeconds * BattleMgr::kTicksPerSecond;
constexpr int kBattleSide = 132;
constexpr double kBuildingHpBonus = 1500; // percent
// The synthetic city fills its rows from the top: the units come in along the bottom and the sides.
constexpr int kDropRow = 120;
constexpr int kDropLeft = 8;
constexpr int kDropRight = 123;

// Exclusive time per section: a nested section's time is charged to it alone.
class SectionMeter : public BattleMeter {
public:
    using Clock = std::chrono::steady_clock;
    void enter(Section section) override {
        charge(Clock::now());
        stack_.push_back(section);
    }
    void leave(Section) override {
        charge(Clock::now());
        if (!stack_.empty()) stack_.pop_back();
    }
    double seconds(Section section) const { return std::chrono::duration<double>(totals_[section]).count(); }

private:
    void charge(Clock::time_point now) {
        if (!stack_.empty()) totals_[static_cast<size_t>(stack_.back())] += now - mark_;
        mark_ = now;
    }
    std::vector<Section> stack_;
    Clock::time_point mark_ = Clock::now();
    std::array<Clock::duration, kSectionCount> totals_{};
};

// The i-th unit's cell: along the bottom row and up both sides in turn, spread, not bunched by kind.
int dropCell(int i) {
    const int along = (i * 37) % 100;
    switch (i % 3) {
    case 0: return (kDropLeft + along) + kDropRow * kBattleSide;
    case 1: return kDropLeft + (kDropRow - along / 2) * kBattleSide;
    default: return kDropRight + (kDropRow - along / 2) * kBattleSide;
    }
}

// Units of the nine kinds in turn, two ticks apart, spread along the bottom row and both sides.
std::vector<testing_support::HeadlessDeployment> fullBattleDeployments() {
    std::vector<testing_support::HeadlessDeployment> out;
    for (int i = 0; i < kUnits; ++i) {
        testing_support::HeadlessDeployment d;
        d.code = "ARM_" + std::to_string(i % kUnitKinds + 1);
        d.tick = kFirstDrop + kDropEvery * i;
        d.level = 1;
        d.cell = dropCell(i);
        out.push_back(d);
    }
    return out;
}

// Surrendered at the end of the fight's time unless it ends before; no checksum lines kept.
void endOnTime(HeadlessBattleInput& input) {
    input.autoEndTick = kFirstDrop + kFightTicks;
    input.tickLimit = input.autoEndTick + BattleMgr::kResultDelayStars;
    input.keepCheckSums = false;
}

HeadlessBattleInput fullBattleInput() {
    HeadlessBattleInput input;
    input.description = testing_support::makeSyntheticBattle(kBuildings, kFullCodes, kWalls);
    // Sturdier buildings, so that the fight lasts its whole time instead of ending at full destruction.
    input.description.buildingHpBonus = kBuildingHpBonus;
    for (int k = 1; k <= kUnitKinds; ++k)
        input.description.army.emplace_back("ARM_" + std::to_string(k), (kUnits + kUnitKinds - 1) / kUnitKinds, 1);
    input.deployments = fullBattleDeployments();
    endOnTime(input);
    return input;
}

// state.range(0): 1 installs the section meter (its clock reads cost time: the speed is the
// figure of meter:0).
void BM_FullBattle(benchmark::State& state) {
    const BenchStage stage;
    const HeadlessBattleInput input = fullBattleInput();
    SectionMeter meter;
    const bool metered = state.range(0) != 0;
    double played = 0;
    long long ticks = 0;
    testing_support::HeadlessOutcome last;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBattle::enter(input);
        if (metered) BattleMeter::setInstalled(&meter);
        state.ResumeTiming();
        const auto start = SectionMeter::Clock::now();
        const testing_support::HeadlessResult result = HeadlessBattle::play(input);
        played += std::chrono::duration<double>(SectionMeter::Clock::now() - start).count();
        BattleMeter::setInstalled(nullptr);
        ticks += result.loops;
        last = result.outcome;
        benchmark::DoNotOptimize(result.outcome.endTick);
    }
    state.counters["end_reason"] = last.endReason;
    state.counters["percent"] = last.percent;
    const BattleData* data = BattleMgr::getInstance()->getBattleData();
    state.counters["objects_left"] = data ? static_cast<double>(data->getObjects().size()) : 0;
    state.counters["ticks_per_battle"] = state.iterations() ? static_cast<double>(ticks) / state.iterations() : 0;
    if (metered && played > 0) {
        state.counters["path_share"] = meter.seconds(BattleMeter::PATH) / played;
        state.counters["scan_share"] = meter.seconds(BattleMeter::TARGET_SCAN) / played;
    }
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_FullBattle)->ArgName("meter")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the mixed battle ---------------------------------------------------------------------------

const std::vector<std::string> kMixedCodes = {"DEF_1", "DEF_2", "DEF_3",  "DEF_4",  "DEF_5", "DEF_6", "DEF_7",
                                              "DEF_8", "DEF_9", "DEF_10", "DEF_11", "TRA_1", "TRA_4", "TRA_6",
                                              "TRA_7", "KQB_1", "RES_1",  "STO_1",  "BAR_1", "AMC_1"};
// Units in turn (the heroes and gods once each, first), then the spells, then the abilities.
const std::vector<std::string> kMixedUnits = {"ARM_1", "ARM_2", "ARM_4", "ARM_6", "ARM_7",  "ARM_8",  "DAR_1", "DAR_2",
                                              "DAR_3", "DAR_4", "DAR_6", "DAR_7", "ARM_16", "ARM_17", "ARM_9"};
const std::vector<std::string> kMixedHeroes = {"ARM_12", "ARM_13", "ARM_14", "ARM_15"};
const std::vector<std::string> kMixedSpells = {"SPE_1", "SPE_2", "SPE_3", "SPE_4", "SPE_5"};
constexpr int kMixedUnitCount = 90;
constexpr int kSpellEvery = 240; // ticks, from the first spell on
constexpr int kFirstSpell = 300;
constexpr int kFirstSkill = 400;

HeadlessBattleInput mixedBattleInput() {
    HeadlessBattleInput input;
    input.description = testing_support::makeSyntheticBattle(kBuildings, kMixedCodes, kWalls);
    input.description.buildingHpBonus = kBuildingHpBonus;
    // The king defends from his altar.
    input.description.heroValues = {1, 0, 0};
    std::map<std::string, int> counts;
    int tick = kFirstDrop, i = 0;
    auto deploy = [&](const std::string& code, int at) {
        testing_support::HeadlessDeployment d;
        d.code = code;
        d.tick = at;
        d.level = 1;
        d.cell = dropCell(i++);
        input.deployments.push_back(d);
        ++counts[code];
    };
    for (const std::string& hero : kMixedHeroes) {
        deploy(hero, tick);
        tick += kDropEvery;
    }
    for (int u = 0; u < kMixedUnitCount; ++u, tick += kDropEvery)
        deploy(kMixedUnits[static_cast<size_t>(u) % kMixedUnits.size()], tick);
    for (size_t k = 0; k < kMixedSpells.size(); ++k) {
        // Spells go in among the buildings, not on the drop line.
        testing_support::HeadlessDeployment d;
        d.code = kMixedSpells[k];
        d.tick = kFirstSpell + kSpellEvery * static_cast<int>(k);
        d.cell = (40 + 12 * static_cast<int>(k)) + 70 * kBattleSide;
        input.deployments.push_back(d);
        ++counts[d.code];
    }
    // Each attacking hero and god uses its ability once (a recorded skill is its code after "S_").
    for (size_t k = 0; k < kMixedHeroes.size(); ++k) {
        testing_support::HeadlessDeployment d;
        d.code = "S_" + kMixedHeroes[k];
        d.tick = kFirstSkill + 60 * static_cast<int>(k);
        input.deployments.push_back(d);
    }
    for (const auto& [code, n] : counts) input.description.army.emplace_back(code, n, 1);
    endOnTime(input);
    return input;
}

void BM_MixedBattle(benchmark::State& state) {
    const BenchStage stage;
    const HeadlessBattleInput input = mixedBattleInput();
    long long ticks = 0;
    testing_support::HeadlessOutcome last;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBattle::enter(input);
        state.ResumeTiming();
        const testing_support::HeadlessResult result = HeadlessBattle::play(input);
        ticks += result.loops;
        last = result.outcome;
        benchmark::DoNotOptimize(result.outcome.endTick);
    }
    state.counters["end_reason"] = last.endReason;
    state.counters["percent"] = last.percent;
    // What the last battle held at its end, summons and spells included, to show the mix was
    // fought (counted outside the timing).
    std::set<std::string> units, spells;
    size_t objectsAtEnd = 0;
    if (const BattleData* data = BattleMgr::getInstance()->getBattleData()) {
        objectsAtEnd = data->getObjects().size() + data->getObjectsToDelete().size();
        for (const auto* list : {&data->getObjects(), &data->getObjectsToDelete()})
            for (const BattleObject* o : *list) {
                if (o->kind == BattleObject::KIND_UNIT) units.insert(o->typeCode);
                if (o->kind == BattleObject::KIND_SPELL) spells.insert(o->typeCode);
            }
    }
    state.counters["objects_at_end"] = static_cast<double>(objectsAtEnd);
    state.counters["unit_kinds"] = static_cast<double>(units.size());
    state.counters["spell_kinds"] = static_cast<double>(spells.size());
    state.counters["ticks_per_battle"] = state.iterations() ? static_cast<double>(ticks) / state.iterations() : 0;
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_MixedBattle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the mixed battle played back ----------------------------------------------------------------

// The mixed battle as the server records it: its base, the deployments in order with their ticks,
// cells and levels, and an end 6,300 ticks after the playback's start (the lead-in before the
// first deployment included). Recorded at 0 percent, the playback ends right at the end tick.
constexpr int kReplayTicks = 900 + 5400;

ReplayRecord mixedBattleRecord() {
    const HeadlessBattleInput input = mixedBattleInput();
    ReplayRecord record;
    record.description = input.description;
    std::vector<testing_support::HeadlessDeployment> inOrder = input.deployments;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const testing_support::HeadlessDeployment& a, const testing_support::HeadlessDeployment& b) {
                         return a.tick < b.tick;
                     });
    for (const testing_support::HeadlessDeployment& d : inOrder)
        record.drops.push_back(ReplayDropStruct{d.code, d.cell, d.level, d.tick});
    record.endTick = inOrder.front().tick - ReplayMgr::kLeadInTicks + kReplayTicks;
    record.percentage = 0;
    return record;
}

// state.range(0): the replay speed, the battle and replay loops run that many times a frame as
// the game screen runs them.
void BM_ReplayFastForward(benchmark::State& state) {
    const BenchStage stage;
    const ReplayRecord record = mixedBattleRecord();
    const int speed = static_cast<int>(state.range(0));
    long long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBattle::stageWorld(1);
        ReplayMgr::destroyInstance();
        ReplayMgr* replays = ReplayMgr::getInstance();
        replays->onGetReplayBattleInfo(record);
        BattleMgr* battle = BattleMgr::getInstance();
        battle->changeSpeedGame(speed);
        if (!replays->isPlaying() || MapMgr::speed != speed) {
            state.SkipWithError("the replay did not start at that speed");
            break;
        }
        const int first = battle->getTick();
        state.ResumeTiming();
        while (replays->isPlaying()) {
            for (int i = 0; i < MapMgr::speed && replays->isPlaying(); ++i) {
                battle->loop();
                replays->loop();
            }
        }
        ticks += battle->getTick() - first;
        benchmark::DoNotOptimize(battle->percentage);
    }
    MapMgr::speed = 1;
    state.counters["speed"] = speed;
    state.counters["percent"] = BattleMgr::getInstance()->percentage;
    state.counters["ticks_per_battle"] = state.iterations() ? static_cast<double>(ticks) / state.iterations() : 0;
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_ReplayFastForward)->ArgName("speed")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Ticks per second from the CPU time of each run, beside the 30 a second of a real battle.
class TicksReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        bench_support::forEachTimedRun(runs, [](const Run& run, double seconds) {
            const auto it = run.counters.find("ticks_per_battle");
            if (it == run.counters.end()) return;
            const double perSecond = it->second.value / seconds;
            // A replay at speed s plays s ticks a frame: its real time is s times shorter.
            const auto speed = run.counters.find("speed");
            const double realTicks = kRealTicksPerSecond * (speed == run.counters.end() ? 1.0 : speed->second.value);
            std::printf("%s: %.0f ticks per second, %.1f times real time (%.0f ticks a second)\n",
                        run.benchmark_name().c_str(), perSecond, perSecond / realTicks, realTicks);
            const auto path = run.counters.find("path_share");
            const auto scan = run.counters.find("scan_share");
            if (path == run.counters.end() || scan == run.counters.end()) return;
            const double p = 100 * path->second.value, t = 100 * scan->second.value;
            std::printf("%s: time share: path finding %.1f %%, target scans %.1f %%, the rest %.1f %%\n",
                        run.benchmark_name().c_str(), p, t, 100 - p - t);
        });
    }
};

} // namespace

int main(int argc, char** argv) {
    TicksReporter reporter;
    return bench_support::runWithReporter(argc, argv, reporter);
}
