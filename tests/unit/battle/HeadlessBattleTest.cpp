// The headless battle runner: an idle battle runs scouting and the fight out and ends on time (with
// no display installed), and
// a battle run again - in the same process, from a tick below 0, after the display generator was
// reseeded - gives the same checksum line on every tick and the same outcome. Also the synthetic
// city it is fed with.
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/GameViews.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "Game/Views/BattleHudView.h"
#include "support/AppFixture.h"
#include "support/HeadlessBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::HeadlessBattle;
using testing_support::HeadlessBattleInput;
using testing_support::HeadlessResult;
using testing_support::makeSyntheticBattle;

class HeadlessBattleTest : public testing_support::AppFixture {
protected:
    void TearDown() override {
        // The battle manager is one instance for the whole process, so a battle left here would
        // still be there for the next test. It goes before the base fixture tears down, while what
        // that fixture set up is still in place.
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }
};

const std::vector<std::string> kCodes = {"DEF_1", "RES_1", "STO_1", "DEF_2", "RES_2", "STO_2", "BAR_1", "AMC_1"};

// The battle that the repeatability tests run twice. Both deployments come after the 900 scouting
// ticks, at 1000 and 1030. Their cells are x + y * 132, so 6 + 6 * 132 = 798 and 799 are
// neighbours in one row. Two of the army's five units are used.
HeadlessBattleInput synthetic() {
    HeadlessBattleInput input;
    input.description = makeSyntheticBattle(20, kCodes, 30);
    input.description.army = {{"ARM_1", 5, 1}};
    input.deployments = {{"ARM_1", 6 + 6 * 132, 1000, 1}, {"ARM_1", 7 + 6 * 132, 1030, 1}};
    return input;
}

// Set in a child process: where it writes its checksum lines.
constexpr const char* kLinesVariable = "BRAKMOOR_HEADLESS_LINES";

// The first tick whose lines differ, for the message.
std::string firstDifference(const HeadlessResult& a, const HeadlessResult& b) {
    // Only the part both runs have is compared line by line, so a shorter run is never read past
    // its end.
    const size_t n = std::min(a.checkSums.size(), b.checkSums.size());
    // The number reported is the zero-based index of the loop, not the battle tick: for a run
    // entered at tick -150, loop 0 is tick -149.
    for (size_t i = 0; i < n; ++i)
        if (a.checkSums[i] != b.checkSums[i])
            return "loop " + std::to_string(i) + ": " + a.checkSums[i] + " | " + b.checkSums[i];
    // Reached only when the common part is equal, so here one run is a prefix of the other.
    if (a.checkSums.size() != b.checkSums.size())
        return "lengths " + std::to_string(a.checkSums.size()) + " and " + std::to_string(b.checkSums.size());
    return "";
}

// Neither input has an army or deployments, so nothing can end the fight before its time: 900
// ticks of scouting and 5400 of fight make 6300.
TEST_F(HeadlessBattleTest, AnIdleBattleRunsScoutingAndTheFightAndEndsOnTime) {
    struct Case {
        const char* name;
        BattleDescription description;
    };
    const std::vector<Case> cases = {
        {"a town hall alone", makeSyntheticBattle(0, {}, 0)},
        {"a small city", makeSyntheticBattle(12, kCodes, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessBattleInput input;
        input.description = c.description;
        const HeadlessResult r = HeadlessBattle::run(input);
        EXPECT_TRUE(r.outcome.ended);
        EXPECT_EQ(r.outcome.endReason, BattleMgr::END_TIME);
        EXPECT_EQ(r.outcome.endTick, 900 + 5400);
        EXPECT_EQ(r.loops, 900 + 5400);
        // These two are fatal because front() and back() below need a list that is not empty.
        ASSERT_EQ(r.checkSums.size(), 6300u);
        ASSERT_EQ(r.ticks.size(), 6300u);
        // The tick moves on before it is recorded, so the first loop is tick 1 and the last is
        // 6300, not 0 to 6299.
        EXPECT_EQ(r.ticks.front(), 1);
        EXPECT_EQ(r.ticks.back(), 6300);
        EXPECT_EQ(r.outcome.stars, 0);
        EXPECT_EQ(r.outcome.percent, 0);
        EXPECT_TRUE(r.outcome.used.empty());
        // One end report; an acknowledgement every 300 ticks of the battle.
        EXPECT_EQ(std::count(r.sent.begin(), r.sent.end(), battle_cmd::END_BATTLE), 1);
        // 6000 / 300 asks for at least 20, one fewer than the 21 whole intervals in 6300 ticks, so
        // the test does not depend on whether one falls on the final tick.
        EXPECT_GE(std::count(r.sent.begin(), r.sent.end(), battle_cmd::ACK_BATTLE), 6000 / 300);
    }
}

// The battle counts its own time: with no display at all the fight starts when scouting runs out
// and the battle ends by time when the fight does, the result's game state set.
TEST_F(HeadlessBattleTest, WithNoDisplayTheFightStartsAfterScoutingAndTheBattleEndsByTime) {
    // The views go before the battle is entered, so no part of entering or looping can lean on
    // them.
    removeGameViews();
    HeadlessBattleInput input;
    input.description = makeSyntheticBattle(4, kCodes, 0);
    // Entering is split from playing here, so that the test can step the loop by hand across the
    // end of scouting.
    HeadlessBattle::enter(input);
    ASSERT_FALSE(BattleHudView::isInstalled());
    BattleMgr* battle = BattleMgr::getInstance();
    ASSERT_TRUE(battle->getCountdown().isCounting());
    EXPECT_EQ(battle->getCountdown().getKind(), BattleCountdown::KIND_SCOUTING);
    // 899 loops, and all of them must still be scouting; the single loop after them is the 900th
    // and has to make the change. Together they pin the change to one exact tick.
    for (int i = 1; i < 900; ++i) {
        battle->loop();
        ASSERT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING) << "tick " << battle->getTick();
    }
    battle->loop();
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_FIGHT);
    EXPECT_EQ(battle->getCountdown().getKind(), BattleCountdown::KIND_FIGHT);
    EXPECT_EQ(battle->getCountdown().getStartTick(), 900);

    // This carries on with the battle already standing at tick 900, so the end tick is still 900 +
    // 5400. The battle pointer taken above is read again afterwards, which relies on play keeping
    // the same instance.
    const HeadlessResult r = HeadlessBattle::play(input);
    EXPECT_TRUE(r.outcome.ended);
    EXPECT_EQ(r.outcome.endReason, BattleMgr::END_TIME);
    EXPECT_EQ(r.outcome.endTick, 900 + 5400);
    EXPECT_EQ(std::count(r.sent.begin(), r.sent.end(), battle_cmd::END_BATTLE), 1);
    EXPECT_FALSE(battle->getCountdown().isCounting());
    EXPECT_EQ(GameDataMgr::gameState, GameState::kResultShown);
}

// The limit of 450 falls halfway through scouting. A run cut off there reports no end, and its end
// tick is simply the last tick it reached.
TEST_F(HeadlessBattleTest, TheLoopStopsAtTheTickLimit) {
    HeadlessBattleInput input;
    input.description = makeSyntheticBattle(4, kCodes, 0);
    input.tickLimit = 450;
    const HeadlessResult r = HeadlessBattle::run(input);
    EXPECT_FALSE(r.outcome.ended);
    EXPECT_EQ(r.loops, 450);
    EXPECT_EQ(r.outcome.endTick, 450);
    EXPECT_EQ(r.checkSums.size(), 450u);
}

TEST_F(HeadlessBattleTest, DeploymentsGoInOnTheirTicksInTickOrder) {
    // Given out of order; those of one tick keep their order. The first goes out at once,
    // the others wait for the next acknowledgement, which is not reached by tick 1100.
    HeadlessBattleInput input;
    input.description = makeSyntheticBattle(4, kCodes, 0);
    input.description.army = {{"ARM_1", 10, 1}};
    // Sorted by tick these become cell 400 at 1000, 601 and 602 at 1010, 500 at 1030 and 700 at
    // 1099. The two at 1010 show that the sort has to be stable.
    input.deployments = {{"ARM_1", 500, 1030, 1},
                         {"ARM_1", 400, 1000, 1},
                         {"ARM_1", 601, 1010, 1},
                         {"ARM_1", 602, 1010, 1},
                         {"ARM_1", 700, 1099, 1}};
    // One tick past the last deployment at 1099, so all five are made and the run stops soon
    // after, with the battle still going.
    input.tickLimit = 1100;
    const HeadlessResult r = HeadlessBattle::run(input);
    EXPECT_FALSE(r.outcome.ended);
    EXPECT_EQ(BattleMgr::getInstance()->getPhase(), BattleMgr::PHASE_DEPLOYED);
    EXPECT_EQ(BattleMgr::getInstance()->getDeploymentCount(), 5);
    ASSERT_FALSE(r.sent.empty());
    EXPECT_EQ(std::count(r.sent.begin(), r.sent.end(), battle_cmd::ADD_TROOP), 1);

    // Only the cell and the tick are kept of each waiting command, enough to compare the whole
    // queue, order included, in one step.
    struct Waiting {
        int cell, tick;
        bool operator==(const Waiting& o) const { return cell == o.cell && tick == o.tick; }
    };
    std::vector<Waiting> waiting;
    for (const CmdSendAddTroop* t : BattleMgr::getInstance()->getPendingTroops()) waiting.push_back({t->cell, t->tick});
    // The deployment at cell 400 is missing because it is the one already sent: one sent and four
    // waiting make the five counted above.
    EXPECT_TRUE(waiting == (std::vector<Waiting>{{601, 1010}, {602, 1010}, {500, 1030}, {700, 1099}}));
}

// An automatic end is reported as a surrender at the given tick, far ahead of the end by time at
// 6300. Whether deployments remain must make no difference.
TEST_F(HeadlessBattleTest, AnAutomaticBattleEndsAtItsEndTick) {
    struct Case {
        const char* name;
        bool laterDeployment;
        int endReason;
        int endTick;
    };
    const std::vector<Case> cases = {
        {"a deployment still to come: it ends at the given tick", true, BattleMgr::END_SURRENDER, 2000},
        {"every deployment made: it still ends at the given tick", false, BattleMgr::END_SURRENDER, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessBattleInput input;
        input.description = makeSyntheticBattle(4, kCodes, 0);
        input.description.army = {{"ARM_1", 10, 1}};
        input.deployments = {{"ARM_1", 400, 950, 1}};
        // Tick 3000 lies beyond the automatic end at 2000, so this deployment is never due; the
        // battle must not wait for it.
        if (c.laterDeployment) input.deployments.push_back({"ARM_1", 401, 3000, 1});
        input.autoEndTick = 2000;
        const HeadlessResult r = HeadlessBattle::run(input);
        EXPECT_TRUE(r.outcome.ended);
        EXPECT_EQ(r.outcome.endReason, c.endReason);
        EXPECT_EQ(r.outcome.endTick, c.endTick);
    }
}

// The battle's course may depend on its input alone. Each case runs one input twice and changes
// something around it that must not leak into the checksum lines.
TEST_F(HeadlessBattleTest, RunningAgainGivesTheSameLineOnEveryTick) {
    struct Case {
        const char* name;
        bool startBelowZero;
        bool reseed;
    };
    const std::vector<Case> cases = {
        {"the same process", false, false},
        {"entered at a tick below 0, as a replay", true, false},
        {"the display generator reseeded between runs", false, true},
        {"below 0 and reseeded", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessBattleInput input = synthetic();
        if (c.startBelowZero) input.startTick = -150;
        if (c.reseed) Utility::seedRandom(1);
        const HeadlessResult first = HeadlessBattle::run(input);
        if (c.reseed) {
            // Another seed and 17 draws leave the display generator in a different state from the
            // one the first run began with. If battle logic drew from it, the lines would part.
            Utility::seedRandom(987654321);
            for (int i = 0; i < 17; ++i) Utility::randomBetween(0, 1000);
        }
        const HeadlessResult second = HeadlessBattle::run(input);

        // Two empty lists would compare equal, so the comparison below means something only once
        // there are lines.
        ASSERT_FALSE(first.checkSums.empty());
        EXPECT_EQ(first.checkSums, second.checkSums) << firstDifference(first, second);
        EXPECT_EQ(first.ticks, second.ticks);
        EXPECT_TRUE(first.outcome == second.outcome);
        EXPECT_EQ(first.sent, second.sent);
        EXPECT_TRUE(first.outcome.ended);
        if (c.startBelowZero) {
            // Every tick from -149 on, through 0, one after the other.
            ASSERT_GE(first.ticks.size(), 300u);
            EXPECT_EQ(first.ticks.front(), -149);
            // Steps of exactly one rule out a tick skipped or run twice, above all where the count
            // passes from negative to positive.
            for (size_t i = 1; i < first.ticks.size(); ++i) ASSERT_EQ(first.ticks[i], first.ticks[i - 1] + 1);
            EXPECT_NE(std::find(first.ticks.begin(), first.ticks.end(), 0), first.ticks.end());
        }
    }
}

// Comparing across processes catches what a second run in one process can hide, such as an order
// that depends on addresses or on state kept in statics. The parent starts this same program with
// the variable set and compares the file the child writes with its own lines.
TEST_F(HeadlessBattleTest, AnotherProcessGivesTheSameLines) {
    // One test in two roles: asked to by its parent, it writes its lines to the named file.
    HeadlessBattleInput input = synthetic();
    input.startTick = -150;
    const HeadlessResult here = HeadlessBattle::run(input);
    std::string lines;
    for (const std::string& line : here.checkSums) lines += line + "\n";
    // The child stops here. Without the return it would go on to start a child of its own, and so
    // on without end.
    if (const char* out = std::getenv(kLinesVariable)) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // Binary mode on both sides keeps the comparison byte for byte.
        std::ofstream(out, std::ios::binary) << lines;
        return;
    }
    const std::string file = writablePath() + "lines.txt";
    // This program itself (inside the shell, /proc/self would be the shell).
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    // The filter names this test as text, so renaming the test means changing it here too;
    // otherwise the child would not run it and would write no lines.
    const std::string command = std::string(kLinesVariable) + "='" + file + "' '" + program +
                                "' --gtest_filter=HeadlessBattleTest.AnotherProcessGivesTheSameLines"
                                " > /dev/null 2>&1";
    // Waits for the child to finish, so the file is complete when it is read. A failure inside the
    // child also shows up here, as a non-zero exit.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(file, std::ios::binary);
    const std::string there((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(here.checkSums.empty());
    // Compared as a plain condition, so a mismatch prints two sizes instead of both texts in full.
    EXPECT_TRUE(there == lines) << "lines of " << there.size() << " and " << lines.size() << " bytes";
}

TEST_F(HeadlessBattleTest, ARunStartsFromAFreshBattle) {
    // What a first battle leaves behind (objects, tick, a moved player state) is gone for the next.
    HeadlessBattleInput big;
    big.description = makeSyntheticBattle(30, kCodes, 40);
    big.tickLimit = 40;
    HeadlessBattle::run(big);
    // Moves the tick and the state far from what a new battle has, so a run that kept either would
    // show it below: the first tick would be 5001 instead of 1.
    BattleMgr::getInstance()->setTick(5000);
    GameDataMgr::gameState = 4;

    HeadlessBattleInput small;
    small.description = makeSyntheticBattle(3, kCodes, 2);
    small.tickLimit = 40;
    const HeadlessResult afterBig = HeadlessBattle::run(small);
    EXPECT_EQ(GameDataMgr::gameState, 1);
    EXPECT_EQ(afterBig.ticks.front(), 1);

    // Without the battle and the map the next run has to build both anew. It is the reference that
    // the run after the big battle must match line for line.
    BattleMgr::destroyInstance();
    MapMgr::destroyInstance();
    const HeadlessResult alone = HeadlessBattle::run(small);
    EXPECT_EQ(afterBig.checkSums, alone.checkSums) << firstDifference(afterBig, alone);
}

// ---- the synthetic city --------------------------------------------------------------------------

constexpr int kSide = MapMgr::kGridSize;
// Width of the strip along each edge of the grid where no building may stand.
constexpr int kBorder = MapMgr::kGridBorder;

TEST_F(HeadlessBattleTest, TheSyntheticCityPutsEverythingOnFreeCellsInsideTheBorder) {
    struct Case {
        const char* name;
        int buildings;
        std::vector<std::string> codes;
        int walls;
        size_t expected; // records, the town hall included
    };
    // 231 is the town hall, 80 buildings and 150 walls. Buildings asked for without any code add
    // nothing, which leaves the town hall. An expected 0 means the count is not fixed and is
    // checked against a range further down.
    const std::vector<Case> cases = {
        {"a town hall alone", 0, {}, 0, 1},
        {"buildings without codes", 5, {}, 0, 1},
        {"the benchmark's city", 80, kCodes, 150, 231},
        {"more than fits stops when full", 400, {"STO_1"}, 0, 0},
    };
    // No battle is run in this test, so it loads the JSON data itself before the cities are built.
    JsonMgr::getInstance()->init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BattleDescription d = makeSyntheticBattle(c.buildings, c.codes, c.walls);
        if (c.expected > 0) {
            EXPECT_EQ(d.buildings.size(), c.expected);
        }
        ASSERT_FALSE(d.buildings.empty());
        EXPECT_EQ(d.buildings.front().type, "TOW_1");

        // One entry per grid cell, holding the id of the record that covers it. 0 stands for a
        // free cell, which works because ids start at 1.
        std::vector<int> owner(kSide * kSide, 0);
        for (size_t i = 0; i < d.buildings.size(); ++i) {
            const BattleBuilding& b = d.buildings[i];
            EXPECT_EQ(b.buildingId, static_cast<int>(i) + 1);
            const auto [w, h] = BuildingObject::footprintOf(b.type, 1);
            // An empty footprint would cover no cells and pass the overlap check unseen.
            ASSERT_GT(w, 0) << b.type;
            const int x = b.cell % kSide, y = b.cell / kSide;
            ASSERT_GE(x, kBorder);
            ASSERT_GE(y, kBorder);
            // x + w is the column just past the building, so it may equal the border's first
            // column. These limits are fatal because they also keep the index into owner within
            // the vector.
            ASSERT_LE(x + w, kSide - kBorder);
            ASSERT_LE(y + h, kSide - kBorder);
            for (int j = 0; j < h; ++j)
                for (int k = 0; k < w; ++k) {
                    int& cell = owner[static_cast<size_t>(x + k + (y + j) * kSide)];
                    EXPECT_EQ(cell, 0) << b.type << " at " << x << "," << y << " overlaps record " << cell;
                    cell = b.buildingId;
                }
        }
        if (c.expected == 0) {
            // Storages until none fits.
            EXPECT_GT(d.buildings.size(), 50u);
            // Fewer than the 400 asked for shows that placing stopped when the grid was full,
            // rather than stacking or dropping out of bounds.
            EXPECT_LT(d.buildings.size(), 400u);
        }
        // The same every time.
        EXPECT_EQ(makeSyntheticBattle(c.buildings, c.codes, c.walls).buildings, d.buildings);
    }
}

} // namespace
