#pragma once
// A battle run without a host or a frame clock, for tests and benchmarks: the battle's world made
// afresh (the sample configuration, the map manager's maps, a new player state and battle
// manager, the neutral views: no screen takes part), the battle entered from a description, the
// deployments fed through the manager's automatic battle, then BattleMgr::loop tick by tick with
// the checksum kept after each.
//
// Nothing here reads a clock or draws from the display generator, so two runs of the same input,
// in one process or in two, give the same lines.
#include "Game/Battle/BattleDescription.h"
#include "Game/Data/TroopStruct.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A prepared deployment: a unit or spell code, the battle cell, the tick it goes in on, its level.
struct HeadlessDeployment {
    std::string code;
    int cell = 0;
    int tick = 0;
    int level = 1;
};

struct HeadlessBattleInput {
    // Scouting and the fight, and a margin for the end.
    static constexpr int kBattleTicks = 900 + 5400;
    static constexpr int kDefaultTickLimit = kBattleTicks + 300;

    BattleDescription description;
    // Fed in tick order (deployments of one tick keep their order).
    std::vector<HeadlessDeployment> deployments;
    int gameState = 1;
    // Loops run at most.
    int tickLimit = kDefaultTickLimit;
    // The manager's tick once entered, as a replay sets it (below 0 for early deployments).
    std::optional<int> startTick;
    // With deployments, the automatic battle ends (reason 4) at this tick.
    int autoEndTick = INT_MAX;
    // The checksum line after every loop; the benchmark can leave it out.
    bool keepCheckSums = true;
};

struct HeadlessOutcome {
    bool ended = false;
    int endReason = 0;
    int endTick = 0; // the manager's tick when it ended (the last tick run otherwise)
    int stars = 0;
    int percent = 0;
    int gold = 0; // taken
    int elixir = 0;
    int darkElixir = 0;
    int trophies = 0;
    std::vector<TroopStruct> used;

    bool operator==(const HeadlessOutcome& o) const {
        return ended == o.ended && endReason == o.endReason && endTick == o.endTick && stars == o.stars &&
               percent == o.percent && gold == o.gold && elixir == o.elixir && darkElixir == o.darkElixir &&
               trophies == o.trophies && used == o.used;
    }
};

struct HeadlessResult {
    // getCheckSum() after each loop, and the manager's tick then.
    std::vector<std::string> checkSums;
    std::vector<int> ticks;
    HeadlessOutcome outcome;
    // The command of every message handed to the server connection, in order.
    std::vector<int> sent;
    int loops = 0;
};

class HeadlessBattle {
public:
    // For a program without a test fixture (the benchmark): a clean process, a writable folder of
    // its own (made with mkdtemp, returned), the sample resources, a fixed wall clock.
    static std::string stageProcess();

    // The battle's world afresh (maps, a player state of nothing, a battle manager made and
    // initialised, the neutral views) in that game state, no battle entered.
    static void stageWorld(int gameState);
    // The battle's world afresh, the game state set, the battle entered, the deployments handed
    // to the automatic battle and the start tick set.
    static void enter(const HeadlessBattleInput& input);
    // The loops of an entered battle, up to the end or the tick limit.
    static HeadlessResult play(const HeadlessBattleInput& input);
    // enter, then play.
    static HeadlessResult run(const HeadlessBattleInput& input);
};

// A defender's city: a town hall in the middle, then `buildings` buildings taking `codes` in turn,
// then `walls` walls ("WAL_1"), each on the first free place row by row (as many as fit). Sizes
// come from the configuration; storages, collectors and the town hall carry some loot.
BattleDescription makeSyntheticBattle(int buildings, const std::vector<std::string>& codes, int walls, int level = 1);

} // namespace testing_support
