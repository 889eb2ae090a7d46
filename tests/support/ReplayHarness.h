#pragma once
// Replays of small battles against the loopback game server, for the determinism checks: a
// scenario (the defender's base, the army, the taps and a tick limit) is played tick by tick and
// everything that must repeat bit for bit is kept: the checksum after every tick, the outcome and
// the deployment messages the server received. The display generator is reseeded around each tap
// (a seed of the tap's own, which fixes the tapped cell) and then runs a stream of the run's
// display seed: changing that stream must change nothing kept here.
#include "support/SessionLoopback.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A defender building at city coordinates (its top cell).
struct ReplayBuilding {
    std::string type;
    int x = 0;
    int y = 0;
    int level = 1;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
};

// A straight line of walls from (x, y), along x or along y.
struct ReplayWallLine {
    int x = 0;
    int y = 0;
    int length = 0;
    bool alongY = false;
    int level = 1;
};

struct ReplayArmy {
    std::string code;
    int count = 0;
    int level = 1;
};

// A tap on the tick: the code selected, then a city point (cell fractions) or, with edgeOf set,
// the middle of that building (an index into the scenario's buildings); on a tree or another
// obstacle the tap deploys on the obstacle's edge.
struct ReplayTap {
    // How the code is used: a tap on the map, the attacker's hero (or god) of the code using its
    // ability through the head-up display's button, or an instant spell or the sword from their
    // battle panels (no point).
    enum How { MAP, SKILL, OLYMPUS, SWORD };
    int tick = 0;
    std::string code;
    double x = 0;
    double y = 0;
    int edgeOf = -1;
    How how = MAP;
};

// What a scenario is there to show, looked for in the battle's objects and the server's
// deployment lines: at least `atLeast` of the sign, for the code where it takes one.
struct ReplayExpectation {
    enum Sign {
        WALL_HIT_BY,      // walls losing hit points while units of the code attack them
        FIRED_BY,         // projectiles put in flight by objects of the code
        ONE_BLAST_HIT,    // the most troops one trap of the code hit when it went off
        HEALS,            // units gaining hit points
        RELEASED,         // units released by traps of the code
        EDGE_DEPLOYMENTS, // taps on a building that deployed on its left or right edge
        DEPLOYED_BEFORE,  // deployments before the tick `before`
        PRESENT,          // distinct objects of the code in the battle (summons, spells, ...)
        STRUCK_BY,        // objects of any kind losing hit points while units of the code strike them
        FROZEN,           // distinct objects frozen
        BOOSTED,          // distinct objects under a damage or speed boost
        STUNNED,          // distinct objects stunned
        JUMPING,          // distinct units with jump ticks left (over walls)
        ITEM_BUFFED,      // distinct units whose damage an item buff raised in the battle
        SUPER_BUFF,       // the battle's super buff of the code above 0 at the end (atLeast: its value)
        SUPER_SPEED,      // distinct attacking units whose speed holds the battle's super speed
        CHAINED,          // distinct objects Zeus's chain lightning struck
        RESOURCE_HIT_BY,  // collectors and storages losing hit points while units of the code target them
    };
    Sign sign = FIRED_BY;
    std::string code;
    int atLeast = 1;
    int before = 0;
};

struct ReplayScenario {
    std::string name;
    std::vector<ReplayBuilding> buildings;
    std::vector<ReplayWallLine> walls;
    std::vector<ReplayArmy> army;
    std::vector<ReplayTap> taps;
    // The defender's hero list (king, queen, third) and the third hero's code: heroes at home
    // come out of their altars.
    std::vector<int> defenderHeroes = {0, 0, 0};
    std::string thirdHero;
    // Facings the defender gave its defences: (index into `buildings`, mode).
    std::vector<std::pair<int, int>> defenceModes;
    // Past this tick a battle that has not ended is surrendered.
    int tickLimit = 1500;
    std::vector<ReplayExpectation> expected;
};

// The scenarios of the determinism suite, in a fixed order.
const std::vector<ReplayScenario>& replayScenarios();
const ReplayScenario* findReplayScenario(const std::string& name);

// The sample game-server scenario with its "battle" record made from the scenario; empty, with
// the reason in `failure`, when the sample has no "battle" record that can be replaced.
std::string replayServerScenario(const ReplayScenario& scenario, std::string& failure);
// The same on a scenario file's text, for its record `record`.
std::string replayWithBattleRecord(const std::string& text, const ReplayScenario& scenario, std::string& failure,
                                   const std::string& record = "battle");

// What a run keeps.
struct ReplayRecord {
    std::vector<int> ticks;             // the manager's tick after each loop
    std::vector<std::string> checkSums; // getCheckSum() after each loop
    // "stars S percent P gold G elixir E dark D reason R end T used CODE:COUNT:LEVEL,..."
    std::string outcome;
    // The server's "RECV <command> <body hex>" lines of 9002, 9012 and 9003 (connection number
    // left out) and its "DEPLOYMENT ..." lines, in the order printed.
    std::vector<std::string> messages;
    // Set when the run could not be played (the server, the log-in, the battle); empty otherwise.
    std::string failure;
    // The scenario's expectations the battle did not meet, one line each ("<scenario>: ...").
    std::vector<std::string> unmet;
    // The display seed each tap was made with.
    std::vector<long> tapSeeds;

    // getCheckSum() at the start of each loop (where the loop writes it, before the tick is
    // raised), by the tick then: in the live battle after that tick's taps.
    std::vector<std::pair<int, std::string>> liveSums;
    // "stars S percent P gold G elixir E dark D used CODE:COUNT:LEVEL,..." of the live battle.
    std::string liveResult;
    // With Options::replay: the server's replay of this battle played through the replay manager
    // (its log id, its first drop and end tick), its checksums at the start of each battle loop
    // in the same way (after that tick's drops) and its result at the end of the playback.
    int replayLogId = 0;
    int replayFirstDrop = 0;
    int replayEndTick = 0;
    std::vector<std::pair<int, std::string>> replaySums;
    std::string replayResult;
    // MapMgr::speed when the playback started, every value it had at the start of a logic run
    // during it, and after it ended.
    int speedBefore = 0;
    std::set<int> replaySpeeds;
    int speedAfter = 0;
    // The body of the server's 9011 answer, in hex.
    std::string replayBody;
};

// Empty when the replay's checksums equal the live battle's on every tick from the first drop to
// before the recorded end and the results are equal; otherwise the first differing tick with both
// checksum strings, a tick one side lacks, or both results.
std::string replayAgainstLive(const ReplayRecord& record);

// 64-bit FNV-1a.
unsigned long long fnv1a64(const std::string& text);

// The golden file text: "tick <hash>" per tick, the full checksum at the first tick, every 100
// ticks and at the last (every tick with everySum), the outcome line, the message lines.
std::string replayGoldenText(const ReplayRecord& record, bool everySum = false);
// Empty when the ticks' hashes, the outcome and the messages are equal; otherwise where they part
// first: the first differing tick with both checksum strings (or the nearest kept before it),
// or the first differing line.
std::string replayDifference(const std::string& expectedText, const std::string& actualText);

// The usual display seed of tap `index`.
long replayTapSeed(long index);
// The first draws onClickMap makes for a tap after seeding with `seed`: the sub-cell (x, y) and,
// for a tap on a building of `edgeColumns` x `edgeRows` battle cells (0 for none), its edge cell.
std::vector<int> replayTapCellDraws(long seed, int edgeColumns, int edgeRows);
// A seed other than `seed` with the same cell draws and a different draw after them on the odd
// ranges of 3 to 7 values (a unit's facing takes 7); -1 when none is found among `tries`
// candidates.
long replayMatchingTapSeed(long seed, int edgeColumns, int edgeRows, int tries = 1000000);

// The golden file of a scenario in the source tree.
std::string replayGoldenPath(const std::string& scenario);

// A test fixture that plays replays: each play starts the scenario's server, logs in afresh and
// plays the battle; the process (pools, statics, the configuration) is kept between plays of one
// test, as in a game that fights one battle after another.
class ReplayFixture : public SessionLoopback {
protected:
    // The battles run with the neutral views: nothing of the screens takes part.
    void SetUp() override;

    struct Options {
        long displaySeed = 1;
        // Also reseeds the display generator with (displaySeed + tick) before every tick.
        bool reseedEveryTick = false;
        // Each tap with another seed of its own whose draws for the tapped cell are those of the
        // usual tap seed and whose later draws (a new unit's facing, ...) differ.
        bool otherTapSeeds = false;
        // After the battle: ask the server for its log (9010) and the replay of this battle
        // (9011) and play it to its end through the game screen's logic run at `replaySpeed`.
        // The server's player then has the summoned codes researched above level 1 and the
        // viewer's own research is cleared before the replay is asked for.
        bool replay = false;
        int replaySpeed = 1;
        // Reseeds the display generator with this before the replay is asked for (0: not).
        long replayDisplaySeed = 0;
    };
    ReplayRecord play(const ReplayScenario& scenario, const Options& options);
    ReplayRecord play(const ReplayScenario& scenario) { return play(scenario, Options()); }
    // On one server: the scenario's battle, then `other`'s in the same session, then the replay
    // of the scenario's battle (Options::replay is taken as set), in a new session (the managers
    // made again) unless `newSession` is false. The record is the scenario's.
    ReplayRecord playAfterAnother(const ReplayScenario& scenario, const ReplayScenario& other, const Options& options,
                                  bool newSession = true);
    // No battle: logged in on a fresh server that answers the 9011 for `logId` with the recorded
    // body (hex), played as in play(). The record has only the replay's part.
    ReplayRecord playRecordedReplay(const ReplayScenario& scenario, const std::string& bodyHex, int logId,
                                    const Options& options);

private:
    // The previous play's session and battle are gone.
    void leaveBattle();
    bool tapSeedsOf(const ReplayScenario& scenario, const Options& options, ReplayRecord& record);
    // Logged in, the configuration loaded and the city map made.
    bool enterCity(LoopbackServer& server, ReplayRecord& record);
    // The live battle from the search to the end report on the logged-in session.
    void fight(const ReplayScenario& scenario, const Options& options, LoopbackServer& server, ReplayRecord& record);
    // The replay part of play(); the failure in the record when a step does not come.
    void playReplay(const ReplayScenario& scenario, const Options& options, LoopbackServer& server,
                    ReplayRecord& record);
};

} // namespace testing_support
