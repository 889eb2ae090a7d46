// The battle manager: entering the defender's city, the countdown in ticks, stars, trophies and
// loot, the end that happens once, the staggered and automatic drops, negative ticks and the
// checksum line.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/BattleObjects/TownHall.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/GameViews.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "support/AppFixture.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

using Sent = testing_support::SentPacket;

struct Deployed {
    int tick;
    std::string code;
    int cell;
    int level;
    bool badge;
    int side;
    // Lets a whole vector of deployments be compared at once, so the tests check the order of the
    // units along with every field.
    bool operator==(const Deployed& o) const {
        return tick == o.tick && code == o.code && cell == o.cell && level == o.level && badge == o.badge &&
               side == o.side;
    }
};

// The manager with its unit making watched: units come with their own classes later.
class WatchedBattle : public BattleMgr {
public:
    WatchedBattle() = default;
    // The call is noted with the tick at which it happens and then passed on, so the battle
    // behaves as it would unwatched. Staggered and automatic drops both come through here, which
    // lets the tests read their timing from one list.
    BattleObject* addTroop(const std::string& code, int cell, int level, bool badge, int side) override {
        deployed.push_back({getTick(), code, cell, level, badge, side});
        return BattleMgr::addTroop(code, cell, level, badge, side);
    }
    std::vector<Deployed> deployed;
};

// The player state with storages of a chosen size.
class Storehouse : public GameDataMgr {
public:
    Storehouse() = default;
    // Writes the capacities straight into the inherited fields, so no storage building is needed
    // for a loot test. They must be set before the loot is added, since that is when the amount is
    // held to them.
    void setCapacity(int goldCap, int elixirCap, int darkCap) {
        goldCapacity = goldCap;
        elixirCapacity = elixirCap;
        darkElixirCapacity = darkCap;
    }
};

// A building whose figures are the test's, whatever the configuration says.
class FixedBuilding : public BuildingObject {
public:
    explicit FixedBuilding(int hp) : hp(hp) {}
    // Maximum and current life both become the chosen figure, so that percentages come out in
    // plain numbers: with 1000 in all, 250 destroyed is 25 percent.
    void loadConfigData() override {
        stats.maxHitPoints = hp;
        stats.hitPoints = hp;
    }
    int hp;
};

class BattleMgrTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Recording starts before the connection object is made. The configuration and the map are
        // ready before the manager is put in place, and the watched class must be installed before
        // anything asks for the manager, as the tests need its list of deployments.
        testing_support::recordPackets(sent);
        ServerCommunication::getInstance();
        JsonMgr::getInstance()->init();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        battle = BattleMgr::makeInstanceAs<WatchedBattle>();
        ASSERT_NE(battle, nullptr);
        battle->init();
        // Made first: the player state's making sets the game state.
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 1;
    }
    void TearDown() override {
        // The observer goes first because it writes into a member of this fixture: a packet sent
        // while the manager is destroyed must not reach it. The manager then goes before the base
        // fixture takes down the rest.
        ServerCommunication::sendObserver = nullptr;
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }
    int count(int command) const { return testing_support::countOf(sent, command); }
    const Sent* last(int command) const { return testing_support::lastOf(sent, command); }
    // The n-th int of a body (trophies are the sixth of the end report).
    static int intAt(const std::vector<char>& body, size_t n) {
        // The index counts from 0, so the sixth int is n = 5 and needs 24 bytes. A body that is
        // too short gives INT_MIN, which no expected value equals, so the test fails instead of
        // reading past the end. The bytes are big-endian: 00 00 01 2C is 300, and FF FF FF F4
        // turns back into -12. The shifting is done unsigned to keep the sign bit out of it.
        if (body.size() < 4 * (n + 1)) return INT_MIN;
        unsigned v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(body[4 * n + i]);
        return static_cast<int>(v);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) battle->loop();
    }
    // A battle against a city of one building of the given life, in the given game state.
    void enter(int state, int life = 1000) {
        // The state is set before the description is taken in, since it decides whether there is a
        // countdown. The building is added afterwards because a new description empties the object
        // list. As the one object that counts, it makes the total life equal to the life passed
        // in, and the 31 and 12 trophies are the figures the trophy test works from.
        GameDataMgr::gameState = state;
        BattleDescription d;
        d.opponentName = "Bob";
        d.trophiesWin = 31;
        d.trophiesLose = 12;
        d.army = {{"ARM_1", 5, 2}};
        battle->onGetBattleInfo(d);
        auto* b = new FixedBuilding(life);
        b->init();
        b->typeCode = "BAR_1";
        b->cell = 10 + 10 * 44;
        battle->addObjectToBattle(b);
    }

    WatchedBattle* battle = nullptr;
    std::vector<Sent> sent;
};

BattleDescription synthetic() {
    BattleDescription d;
    d.opponentId = 77;
    d.opponentName = "Bob";
    // Each record holds an id, a code, a cell as x + y * 44, a level, gold, elixir, dark elixir
    // and a status. Thirteen go in and ten objects come out, as DEF_99, DAF_1 and ARM_11 make
    // none. Gold is 1000 + 5 = 1005: DEF_99 adds its 5 without an object, while the 1000 each of
    // DAF_1 and ARM_11 is left out. Elixir is 2000 + 400 and dark elixir 50 + 300.
    d.buildings = {
        {1, "TOW_1", 5 + 5 * 44, 99, 1000, 2000, 50, 2}, {2, "DEF_1", 12 + 5 * 44, 99, 0, 0, 0, 2},
        {3, "WAL_1", 20 + 5 * 44, 99, 0, 0, 0, 2},       {4, "WAL_1", 21 + 5 * 44, 99, 0, 0, 0, 2},
        {5, "OBS_1", 14 + 14 * 44, 7, 0, 0, 0, 2},       {6, "TRA_1", 26 + 14 * 44, 7, 0, 0, 0, 2},
        {7, "CLC_1", 30 + 20 * 44, 1, 0, 0, 0, 2},       {8, "STO_3", 8 + 25 * 44, 1, 0, 0, 300, 2},
        {9, "DEF_99", 30 + 30 * 44, 1, 5, 0, 0, 2},    // no class: nothing, its loot counts
        {10, "DAF_1", 35 + 30 * 44, 1, 1000, 0, 0, 2}, // skipped whole
        {11, "ARM_11", 35 + 35 * 44, 1, 1000, 0, 0, 2},  {12, "BAR_1", 20 + 20 * 44, 99, 0, 400, 0, 2},
        {13, "DEF_11", 25 + 30 * 44, 1, 0, 0, 0, 2},
    };
    // Pairs of building id and direction. One names the DEF_1 of id 2 and the other the DEF_11 of
    // id 13, so the test can see that the first is ignored and the second obeyed.
    d.defenceModes = {{2, 3}, {13, 6}};
    return d;
}

TEST_F(BattleMgrTest, TheDefendersCityEntersWithKindsLevelsLootAndLife) {
    battle->onGetBattleInfo(synthetic());
    struct Row {
        const char* code;
        int kind;
        int received;
        bool capped; // lowered to the configuration's maximum when above it
        bool counts; // in the total life
    };
    const std::vector<Row> rows = {
        {"TOW_1", BattleObject::KIND_TOWN_HALL, 99, true, true}, {"DEF_1", BattleObject::KIND_DEFENCE, 99, true, true},
        {"WAL_1", BattleObject::KIND_WALL, 99, true, false},     {"WAL_1", BattleObject::KIND_WALL, 99, true, false},
        {"OBS_1", BattleObject::KIND_OBSTACLE, 7, false, false}, {"TRA_1", BattleObject::KIND_TRAP, 7, false, false},
        {"CLC_1", BattleObject::KIND_BUILDING, 1, true, false}, // status 2
        {"STO_3", BattleObject::KIND_RESOURCE, 1, true, true},   {"BAR_1", BattleObject::KIND_BUILDING, 99, true, true},
        {"DEF_11", BattleObject::KIND_DEFENCE, 1, true, true},
    };
    const std::vector<BattleObject*>& objects = battle->getBattleData()->getObjects();
    ASSERT_EQ(objects.size(), rows.size());
    JsonMgr* json = JsonMgr::getInstance();
    int life = 0;
    // The objects stand in the order of their records, so row i describes object i once the three
    // that make no object are passed over. The life is summed from the objects themselves, which
    // keeps the test free of the configuration's actual hit points.
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].code);
        auto* b = dynamic_cast<BuildingObject*>(objects[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->typeCode, rows[i].code);
        EXPECT_EQ(b->kind, rows[i].kind);
        EXPECT_EQ(b->side, BattleObject::SIDE_DEFENDER);
        const int cap = json->getMaxLevel(rows[i].code);
        EXPECT_EQ(b->level, rows[i].capped ? std::min(rows[i].received, cap) : rows[i].received);
        // One city cell is three battle cells wide and high, and 44 * 3 = 132 is the width of a
        // battle row. The town hall at city cell (5, 5) thus has its home at 15 + 15 * 132 = 1995.
        EXPECT_EQ(b->moving.homeCell, 3 * b->gridX + 3 * b->gridY * 132);
        if (rows[i].counts) life += b->stats.maxHitPoints;
    }
    EXPECT_NE(dynamic_cast<TownHall*>(objects[0]), nullptr);
    EXPECT_EQ(objects.back()->direction, 6) << "the air sweeper faces its received way";
    EXPECT_NE(objects[1]->direction, 3) << "only the air sweeper turns";
    // This and the next check guard the test itself: with a cap of 99 or more the lowering of
    // levels would not be exercised, and a life of 0 would match a manager that counted nothing.
    EXPECT_LT(json->getMaxLevel("TOW_1"), 99) << "the sample's cap is below the received level";
    EXPECT_GT(life, 0);
    EXPECT_EQ(battle->totalLife, life);
    EXPECT_EQ(battle->lootGold, 1005);
    EXPECT_EQ(battle->lootElixir, 2400);
    EXPECT_EQ(battle->lootDarkElixir, 350);
    EXPECT_TRUE(battle->hasDarkStorage);
    EXPECT_TRUE(BattleHud::gui()->isDarkElixirShown());
    EXPECT_EQ(battle->defenderTownHallLevel, json->getMaxLevel("TOW_1"));
    EXPECT_EQ(battle->defenderId, 77);
    EXPECT_TRUE(log->contains("FIND MATCH UID: 77"));
}

// A server's broken records: a cell off the city grid is left out with a line; amounts beyond
// int's range stop at it.
TEST_F(BattleMgrTest, BrokenBuildingRecordsAreLeftOutOrHeldInRange) {
    BattleDescription d;
    d.opponentId = 5;
    // The grid has 44 * 44 = 1936 cells, numbered 0 to 1935, so the first record is just one past
    // the end and the second one before the start. The two good storages each bring the largest
    // int in gold, so adding them plainly would overflow; the sum has to stay at 2147483647.
    d.buildings = {
        {1, "BAR_1", 44 * 44, 1, 0, 0, 0, 2},
        {2, "BAR_1", -1, 1, 0, 0, 0, 2},
        {3, "BAR_1", 2147483647, 1, 0, 0, 0, 2},
        {4, "STO_1", 10 + 10 * 44, 1, 2147483647, 0, 0, 2},
        {5, "STO_1", 20 + 20 * 44, 1, 2147483647, 0, 0, 2},
    };
    battle->onGetBattleInfo(d);
    const std::vector<BattleObject*>& objects = battle->getBattleData()->getObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(dynamic_cast<BuildingObject*>(objects[0])->buildingId, 4);
    EXPECT_TRUE(log->contains("battle building 1 (BAR_1): cell 1936 is off the city grid, left out"));
    EXPECT_TRUE(log->contains("battle building 2 (BAR_1): cell -1 is off the city grid, left out"));
    EXPECT_EQ(battle->lootGold, 2147483647);
    // The taken gold has the same limit as the loot on offer: the second call would carry it past
    // int's range and must leave it where it is.
    battle->addMoney("gold", 2147483647);
    battle->addMoney("gold", 2147483647);
    EXPECT_EQ(battle->gold, 2147483647);
}

TEST_F(BattleMgrTest, TotalLifeLeavesOutWallsObstaclesTrapsAndAnUnrebuiltClanCastle) {
    struct Case {
        const char* code;
        int status;
        bool counts;
    };
    // The status matters for CLC_1 alone among these rows: with 1 its 700 points count, with 2
    // they do not. The other buildings that count do so with status 2.
    const std::vector<Case> cases = {
        {"BAR_1", 2, true},  {"TOW_1", 2, true}, {"DEF_1", 2, true},  {"WAL_1", 2, false}, {"OBS_1", 2, false},
        {"TRA_1", 2, false}, {"CLC_1", 1, true}, {"CLC_1", 2, false}, {"STO_1", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " status " + std::to_string(c.status));
        // A fresh description starts each case from an empty list and a total of 0; without it the
        // life of earlier cases would add up and the list would hold more than one object.
        battle->onGetBattleInfo(BattleDescription());
        auto* b = new FixedBuilding(700);
        b->init();
        b->typeCode = c.code;
        b->status = c.status;
        // Code, status and cell have to be in place before the object is added, because that step
        // reads them. Cell 9 + 9 * 44 = 405 gives column 405 % 44 = 9 and row 405 / 44 = 9.
        b->cell = 9 + 9 * 44;
        battle->addObjectToBattle(b);
        EXPECT_EQ(battle->totalLife, c.counts ? 700 : 0);
        ASSERT_EQ(battle->getBattleData()->getObjects().size(), 1u);
        EXPECT_EQ(b->gridX, 9);
        EXPECT_EQ(b->gridY, 9);
        EXPECT_EQ(b->moving.homeCell, 27 + 27 * 132);
    }
}

TEST_F(BattleMgrTest, ScoutingLastsNineHundredTicksAndTheFightFiveThousandFourHundred) {
    enter(1);
    BattleTopCenterGui* clock = BattleHud::gui()->getTopCenter();
    ASSERT_TRUE(clock->isCounting());
    EXPECT_EQ(clock->getKind(), BattleCountdown::KIND_SCOUTING);
    // A second is 30 ticks, so scouting lasts 30 seconds and the fight 180. The clock rounds up:
    // at tick 899 a thirtieth of a second is left and it shows 1, at 900 it shows 0, and one tick
    // into the fight 179.97 seconds show as 180.
    for (int i = 1; i < 900; ++i) {
        battle->loop();
        ASSERT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING) << "tick " << battle->getTick();
    }
    EXPECT_EQ(clock->getTimeText(), Utility::timeToShortString(1));
    battle->loop();
    EXPECT_EQ(battle->getTick(), 900);
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_FIGHT);
    EXPECT_EQ(clock->getKind(), BattleCountdown::KIND_FIGHT);
    EXPECT_EQ(clock->getCaption(), "END_AFTER");
    EXPECT_EQ(clock->getTimeText(), Utility::timeToShortString(0));
    battle->loop();
    EXPECT_EQ(clock->getTimeText(), Utility::timeToShortString(180));
    EXPECT_TRUE(BattleHud::gui()->getBottomRight()->isVisible());
    // Starts at 2 because one fight tick has already run. The loop stops at tick 6299, the last on
    // which the battle is still open, and the loop() after it reaches 900 + 5400 = 6300.
    for (int i = 2; i < 5400; ++i) {
        battle->loop();
        ASSERT_FALSE(battle->isEnded()) << "tick " << battle->getTick();
        ASSERT_EQ(clock->getTimeText().find('-'), std::string::npos);
    }
    EXPECT_EQ(count(battle_cmd::END_BATTLE), 0);
    battle->loop();
    EXPECT_EQ(battle->getTick(), 6300);
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_TIME);
    EXPECT_FALSE(clock->isCounting());
    EXPECT_EQ(count(battle_cmd::END_BATTLE), 1);
    EXPECT_EQ(battle->getCheckSumEndTick(), 6300);
}

TEST_F(BattleMgrTest, NoCountdownOnTheSinglePlayerMap) {
    enter(5);
    // 7000 ticks go past the 6300 at which an attack would have timed out, so both the scouting
    // and the fight limit are seen to be absent.
    ticks(7000);
    EXPECT_FALSE(BattleHud::gui()->getTopCenter()->isCounting());
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING);
    EXPECT_FALSE(battle->isEnded());
}

TEST_F(BattleMgrTest, StarsFromDestructionAndTheTownHall) {
    struct Case {
        const char* name;
        std::vector<int> destroyed; // hit points of each building that falls, of 1000
        bool townHall;              // the town hall's star first
        int stars;
        int percent;
        bool ended;
    };
    // Half the life, all of it and the town hall are worth one star each. The percentage is cut,
    // not rounded, so 499 of 1000 is 49. A single blow of 1000 passes both marks at once and must
    // give both stars, while 600 and then 400 must not give the star for half twice.
    const std::vector<Case> cases = {
        {"below half", {499}, false, 0, 49, false},
        {"half in two", {250, 250}, false, 1, 50, false},
        {"half and all in one building", {1000}, false, 2, 100, true},
        {"the town hall on top", {1000}, true, 3, 100, true},
        {"past half, then all", {600, 400}, false, 2, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        enter(1);
        battle->startBattle();
        if (c.townHall) battle->upStar();
        for (int hp : c.destroyed) battle->addPercentLife(hp);
        EXPECT_EQ(battle->stars, c.stars);
        EXPECT_EQ(battle->percentage, c.percent);
        EXPECT_EQ(battle->isEnded(), c.ended);
        EXPECT_EQ(BattleHud::gui()->getBottomRight()->getPercentShown(), c.percent);
        EXPECT_EQ(count(battle_cmd::END_BATTLE), c.ended ? 1 : 0);
        if (c.ended) {
            // The end report carries the stars as int 1 and the percentage as int 6. The literal
            // 100 is enough because the cases that end here do so by full destruction.
            EXPECT_EQ(battle->getEndReason(), BattleMgr::END_DESTROYED);
            EXPECT_EQ(intAt(last(battle_cmd::END_BATTLE)->body, 1), c.stars);
            EXPECT_EQ(intAt(last(battle_cmd::END_BATTLE)->body, 6), 100);
        }
    }
}

TEST_F(BattleMgrTest, TheTownHallFallingAloneGivesAllThreeStarsAndEndsTheBattle) {
    BattleDescription d;
    // The wall does not count in the total life, so the hall is all of it. Its fall passes half
    // and full destruction and adds its own star, which makes three although the wall still
    // stands.
    d.buildings = {{1, "TOW_1", 5 + 5 * 44, 1, 0, 0, 0, 2}, {2, "WAL_1", 20 + 5 * 44, 1, 0, 0, 0, 2}};
    battle->onGetBattleInfo(d);
    battle->startBattle();
    BattleObject* hall = battle->getBattleData()->getObjects().front();
    ASSERT_NE(dynamic_cast<TownHall*>(hall), nullptr);
    ASSERT_GT(battle->totalLife, 0);
    hall->death();
    EXPECT_EQ(battle->stars, 3);
    EXPECT_EQ(battle->percentage, 100);
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_DESTROYED);
    ASSERT_EQ(count(battle_cmd::END_BATTLE), 1);
    EXPECT_EQ(intAt(last(battle_cmd::END_BATTLE)->body, 1), 3);
}

TEST_F(BattleMgrTest, ThePercentIsTakenInSinglePrecision) {
    // Where single and double precision part: double gives 57, 53 and 56 for these.
    struct Case {
        int destroyed;
        int total;
        int percent;
    };
    // The quotient and its product with 100 are both held in float and then cut. 53 / 100 is
    // stored a little below 0.53 and the product stays just under 53, giving 52; 29 / 50 is also
    // stored low, but its product rounds up to 58. Computing in double, or multiplying before
    // dividing, would change these results.
    const std::vector<Case> cases = {{29, 50, 58}, {53, 100, 52}, {57, 100, 57}, {1, 3, 33}, {29, 29, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.destroyed) + " of " + std::to_string(c.total));
        enter(4, c.total);
        battle->addPercentLife(c.destroyed);
        EXPECT_EQ(battle->percentage, c.percent);
    }
}

TEST_F(BattleMgrTest, TrophiesAreWonByStarsLostWholeAndSentOnlyInAnAttack) {
    struct Case {
        const char* name;
        int state;
        int stars;
        int trophies; // the result
        int sent;
    };
    // Winning pays stars * 31 / 3 in whole numbers: 10 for one star, 62 / 3 = 20 for two, and 31
    // for three, not three times 10. A loss costs the full 12 whatever was destroyed. In states 5
    // and 15 the result is still worked out for the battle, but the report carries 0.
    const std::vector<Case> cases = {
        {"one star of 31", 1, 1, 10, 10}, {"two stars of 31", 1, 2, 20, 20}, {"three stars", 1, 3, 31, 31},
        {"a loss", 1, 0, -12, -12},       {"the single map", 5, 1, 10, 0},   {"a friendly attack", 15, 0, -12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        enter(c.state);
        for (int i = 0; i < c.stars; ++i) battle->upStar();
        battle->endBattle(BattleMgr::END_ALL_DEAD);
        EXPECT_EQ(battle->trophy, c.trophies);
        ASSERT_EQ(count(battle_cmd::END_BATTLE), 1);
        EXPECT_EQ(intAt(last(battle_cmd::END_BATTLE)->body, 5), c.sent);
    }
}

TEST_F(BattleMgrTest, LootStopsAtTheStoragesButIsCountedWhole) {
    struct Case {
        const char* name;
        const char* key;
        int have;
        int capacity;
        int amount;
        long long after; // the player's amount
        int state;
    };
    const std::vector<Case> cases = {
        {"gold below capacity", "gold", 100, 1000, 300, 400, 1},
        {"gold stops at capacity", "gold", 900, 1000, 300, 1000, 1},
        {"elixir stops at capacity", "elixir", 990, 1000, 300, 1000, 1},
        {"dark elixir up to capacity", "darkElixir", 90, 100, 30, 100, 1},
        {"dark elixir already full is unchanged", "darkElixir", 100, 100, 30, 100, 1},
        {"a clan war pays nothing", "gold", 100, 1000, 300, 100, 13},
        {"a replay pays nothing", "gold", 100, 1000, 300, 100, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player state is replaced before enter() is called, because making it sets the game
        // state, and enter() then puts the case's own state in. Done the other way round, the clan
        // war and replay rows would run in the wrong state.
        GameDataMgr::destroyInstance();
        auto* store = GameDataMgr::makeInstanceAs<Storehouse>();
        store->setCapacity(c.capacity, c.capacity, c.capacity);
        store->setMoney(c.key, c.have);
        enter(c.state);
        // The city of enter() offers no loot, so each kind is given 1000 by hand. When 300 gold
        // meets a storage at 900 of 1000, the player gets 100, yet the battle counts 300 taken and
        // 700 left. States 13 and 4 keep the same count and pay the player nothing.
        battle->lootGold = battle->lootElixir = battle->lootDarkElixir = 1000;
        battle->addMoney(c.key, c.amount);
        EXPECT_EQ(store->getMoney(c.key), c.after);
        const std::string key = c.key;
        const int taken = key == "gold" ? battle->gold : key == "elixir" ? battle->elixir : battle->darkElixir;
        const int left = key == "gold"     ? battle->lootGold
                         : key == "elixir" ? battle->lootElixir
                                           : battle->lootDarkElixir;
        EXPECT_EQ(taken, c.amount) << "the taken loot is counted before any capacity";
        EXPECT_EQ(left, 1000 - c.amount);
    }
}

TEST_F(BattleMgrTest, TheBattleEndsOnceAndItsOutcomeStays) {
    enter(1);
    battle->setTick(290); // the result delay spans an acknowledgement's tick
    battle->startBattle();
    battle->setPhase(BattleMgr::PHASE_DEPLOYED);
    battle->addMoney("gold", 40);
    battle->upStar();
    battle->endBattle(BattleMgr::END_ALL_DEAD);
    ASSERT_EQ(battle->getResultDelay(), BattleMgr::kResultDelayAllDead);
    ASSERT_EQ(count(battle_cmd::END_BATTLE), 1);
    EXPECT_FALSE(BattleHud::gui()->getTopCenter()->isCounting()) << "the end stops the countdown";
    EXPECT_FALSE(BattleHud::gui()->isEndButtonEnabled());

    // Inside the result delay: a time-out, a surrender, more destruction, loot and stars.
    battle->endTime();
    // From here on each call would change the outcome if the battle were still open: another
    // reason, full destruction, a second star or 540 gold. The checks that follow compare with
    // what stood when the end was first called.
    battle->endBattle(BattleMgr::END_SURRENDER);
    battle->troopDie();
    battle->addPercentLife(1000);
    battle->upStar();
    battle->addMoney("gold", 500);
    EXPECT_EQ(battle->stars, 1);
    EXPECT_EQ(battle->percentage, 0);
    EXPECT_EQ(battle->gold, 40);
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_ALL_DEAD);
    // The objects go on for the display; nothing more is sent.
    ticks(BattleMgr::kResultDelayAllDead - 1);
    EXPECT_TRUE(battle->isRunning());
    EXPECT_EQ(count(battle_cmd::END_BATTLE), 1);
    EXPECT_EQ(count(battle_cmd::ACK_BATTLE), 0);
    EXPECT_EQ(intAt(last(battle_cmd::END_BATTLE)->body, 1), 1);
    EXPECT_EQ(intAt(last(battle_cmd::END_BATTLE)->body, 2), 40);
    battle->loop();
    EXPECT_EQ(battle->getResultDelay(), 0);
    EXPECT_EQ(GameDataMgr::gameState, -1) << "the result is shown";

    // A new battle starts unended.
    enter(1);
    EXPECT_FALSE(battle->isEnded());
    battle->endTime();
    // The packets were not cleared in between, so 2 is the first battle's report plus one for the
    // new battle.
    EXPECT_EQ(count(battle_cmd::END_BATTLE), 2);
}

TEST_F(BattleMgrTest, AReplayIsNotEndedByDestructionNorByTheLastUnit) {
    for (int state : {4, 14}) {
        SCOPED_TRACE(state);
        sent.clear();
        enter(state);
        battle->startBattle();
        // Taking all five units leaves nothing to deploy, so the unit's death would end an attack.
        // The same two steps are repeated in state 1 below, where they do.
        battle->subTroop("ARM_1", 5);
        battle->addPercentLife(1000);
        battle->troopDie();
        EXPECT_EQ(battle->percentage, 100);
        EXPECT_FALSE(battle->isEnded());
        EXPECT_EQ(count(battle_cmd::END_BATTLE), 0);
    }
    // In an attack the last unit's death ends it.
    enter(1);
    battle->subTroop("ARM_1", 5);
    battle->troopDie();
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_ALL_DEAD);
}

// The battle keeps its event spells last and capped itself, whether or not an army bar shows them.
TEST_F(BattleMgrTest, EventSpellsGoLastAndCappedWithOrWithoutADisplay) {
    struct Case {
        const char* name;
        bool display;
        std::vector<TroopStruct> army;
        std::vector<TroopStruct> after;
    };
    // Event spells are moved behind the rest and put in order of their codes, so SPE_11 ends up
    // before SPE_12 although it was received later. The cap of 5 applies to SPE_12 and SPE_13,
    // while SPE_11 keeps its 8. Ordinary troops and SPE_1 keep their order among themselves.
    const Case table[] = {
        {"no display",
         false,
         {{"ARM_1", 3, 1}, {"SPE_12", 8, 1}, {"ARM_2", 4, 1}, {"SPE_11", 8, 1}},
         {{"ARM_1", 3, 1}, {"ARM_2", 4, 1}, {"SPE_11", 8, 1}, {"SPE_12", 5, 1}}},
        {"the display",
         true,
         {{"SPE_13", 9, 2}, {"SPE_1", 2, 1}, {"ARM_1", 3, 1}},
         {{"SPE_1", 2, 1}, {"ARM_1", 3, 1}, {"SPE_13", 5, 2}}},
        {"below the cap, no display", false, {{"SPE_13", 2, 1}, {"ARM_1", 3, 1}}, {{"ARM_1", 3, 1}, {"SPE_13", 2, 1}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        if (c.display)
            installGameViews();
        else
            removeGameViews();
        GameDataMgr::gameState = 1;
        BattleDescription d;
        d.army = c.army;
        battle->onGetBattleInfo(d);
        EXPECT_EQ(battle->getArmy(), c.after);
        // A later addition is arranged too.
        battle->addToTroopList({"SPE_12", 7, 3});
        const std::vector<TroopStruct>& army = battle->getArmy();
        EXPECT_NE(std::find(army.begin(), army.end(), TroopStruct{"SPE_12", 5, 3}), army.end());
        EXPECT_TRUE(BattleMgr::isSuperSpell(army.back().type));
    }
}

TEST_F(BattleMgrTest, TheLastUnitEndsTheBattleOnlyWhenNothingIsLeftToDeploy) {
    struct Case {
        const char* name;
        std::vector<TroopStruct> army;
        bool attackerStands;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"nothing left", {{"ARM_1", 0, 1}}, false, true},
        {"a troop left", {{"ARM_1", 1, 1}}, false, false},
        {"only god spells left", {{"SPE_11", 2, 1}, {"SPE_13", 1, 1}}, false, true},
        {"a unit still stands", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(1);
        // This second description replaces the one from enter() along with its building, so the
        // army of the case and the unit added below are all that the decision can depend on.
        battle->onGetBattleInfo([&] {
            BattleDescription d;
            d.army = c.army;
            return d;
        }());
        // With an empty army the battle would end, so this case shows that one attacking unit in
        // the object list is enough to keep it open. The kind and side are set before the object
        // is listed.
        if (c.attackerStands) {
            auto* unit = new BattleObject();
            unit->kind = BattleObject::KIND_UNIT;
            unit->side = BattleObject::SIDE_ATTACKER;
            battle->getBattleData()->addObj(unit);
        }
        battle->troopDie();
        EXPECT_EQ(battle->isEnded(), c.ends);
    }
}

TEST_F(BattleMgrTest, StaggeredDropsBringOneUnitEveryFiveTicksFromTheTickAfterTheStart) {
    BattleDescription d;
    d.attackerClanTroops = {{"ARM_1", 1, 3}, {"ARM_2", 1, 4}, {"ARM_4", 1, 1}};
    d.defenderClanTroops = {{"ARM_7", 1, 2}};
    d.olympusValue = 0;
    d.olympusTroops = {{"ARM_13", 1, 1}, {"ARM_14", 1, 2}};
    battle->onGetBattleInfo(d);
    battle->setTick(100);
    battle->startAddClanTroop(4000);
    battle->startAddOlympusTroop(5000);
    battle->dropTroopFromClanHouse(6000);
    ticks(30);
    // The attacker's two drops begin at tick 101 and go on every five ticks, while the defender's
    // castle lets out its first unit at 106. Units due on the same tick come in a fixed order: the
    // clan's, the Olympus troops', then the defender's. The badge marks clan units of either side,
    // and the level is that of the troop entry.
    const std::vector<Deployed> want = {
        {101, "ARM_1", 4000, 3, true, 1},   {101, "ARM_13", 5000, 1, false, 1}, {106, "ARM_2", 4000, 4, true, 1},
        {106, "ARM_14", 5000, 2, false, 1}, {106, "ARM_7", 6000, 2, true, 2},   {111, "ARM_4", 4000, 1, true, 1},
    };
    EXPECT_EQ(battle->deployed, want);
    EXPECT_TRUE(battle->getClanTroops().empty());
    EXPECT_TRUE(battle->getOlympusTroops().empty());
    EXPECT_TRUE(battle->getDefenderClanTroops().empty());
}

TEST_F(BattleMgrTest, TheDefendersCastleDropsNothingWithoutTroops) {
    battle->onGetBattleInfo(BattleDescription());
    battle->dropTroopFromClanHouse(6000);
    // With no troops there is no drop to wait for, so none may stay pending; the 20 ticks cover
    // several intervals to show that nothing comes later either.
    EXPECT_FALSE(battle->isDefenderClanDropPending());
    ticks(20);
    EXPECT_TRUE(battle->deployed.empty());
}

TEST_F(BattleMgrTest, AnAutomaticBattleDeploysOnItsTicksAndEndsAtItsEndTick) {
    BattleDescription d;
    d.army = {{"ARM_1", 3, 2}};
    d.attackerClanTroops = {{"ARM_2", 1, 5}};
    battle->onGetBattleInfo(d);
    // In this list the middle number of an entry is its tick, not a count, and the cell is the one
    // at the same place in the second list. "Clan" is no unit but starts the clan drop at cell
    // 200. The entry for tick 60 lies past the end tick of 50 and must not be deployed.
    battle->setAutoBattle({{"ARM_1", 10, 2}, {"ARM_1", 10, 2}, {"Clan", 12, 1}, {"ARM_1", 60, 2}}, {100, 101, 200, 300},
                          50);
    ticks(9);
    EXPECT_TRUE(battle->deployed.empty());
    EXPECT_EQ(count(battle_cmd::ADD_TROOP), 0);
    battle->loop();
    // Both entries of tick 10 go at tick 10, in order.
    ASSERT_EQ(battle->deployed.size(), 2u);
    EXPECT_EQ(battle->deployed[0], (Deployed{10, "ARM_1", 100, 2, false, 1}));
    EXPECT_EQ(battle->deployed[1], (Deployed{10, "ARM_1", 101, 2, false, 1}));
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_DEPLOYED);
    EXPECT_EQ(battle->getArmy()[0].count, 1);
    // Two units stand on the map but just one message has gone: the second record waits for a
    // reply or an acknowledgement. The body holds the code, the cell 100, the tick 10 and the
    // sequence 0.
    ASSERT_EQ(count(battle_cmd::ADD_TROOP), 1);
    EXPECT_EQ(last(battle_cmd::ADD_TROOP)->body, Body().str("ARM_1").intv(100).intv(10).intv(0).bytes());
    battle->loop();
    EXPECT_EQ(battle->deployed.size(), 2u);
    battle->loop(); // tick 12: the clan drop starts; its first unit on the next tick
    EXPECT_TRUE(battle->isClanDropPending());
    battle->loop();
    ASSERT_EQ(battle->deployed.size(), 3u);
    EXPECT_EQ(battle->deployed[2], (Deployed{13, "ARM_2", 200, 5, true, 1}));
    // The second ARM_1 and the clan drop are waiting; the first ARM_1 is in flight and no longer
    // counted among the unsent.
    EXPECT_EQ(battle->getPendingTroops().size(), 2u);
    // The battle stands at tick 13, so 36 more reach 49, the last tick before the end.
    ticks(36);
    EXPECT_FALSE(battle->isEnded());
    battle->loop();
    EXPECT_EQ(battle->getTick(), 50);
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_SURRENDER);
    EXPECT_EQ(count(battle_cmd::END_BATTLE), 1);
    EXPECT_EQ(battle->deployed.size(), 3u);
}

// The end tick belongs to the automatic battle, not to its waiting deployments.
TEST_F(BattleMgrTest, AnAutomaticBattleWithEveryCellUsedStillEndsAtItsEndTick) {
    battle->onGetBattleInfo(BattleDescription());
    battle->setAutoBattle({{"ARM_1", 2, 1}}, {100}, 5);
    // The one deployment is used up at tick 2, three ticks before the end tick. Running to 10 goes
    // well past 5, so a battle that forgot its end with its last entry would show as still open.
    ticks(10);
    EXPECT_EQ(battle->deployed.size(), 1u);
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_SURRENDER);
}

TEST_F(BattleMgrTest, NegativeTicksAcknowledgeOnEveryMultipleOfThreeHundred) {
    // A live battle (a replay acknowledges nothing).
    GameDataMgr::gameState = 5;
    battle->onGetBattleInfo(BattleDescription());
    // From -601 the 902 loops run to tick 301, so both ends of the range lie one past a multiple
    // of 300. State 5 has no countdown, which could otherwise end the battle on the way.
    battle->setTick(-601);
    std::vector<int> acked;
    for (int i = 0; i < 902; ++i) {
        const size_t before = sent.size();
        battle->loop();
        if (sent.size() > before && sent.back().command == battle_cmd::ACK_BATTLE) acked.push_back(battle->getTick());
    }
    EXPECT_EQ(acked, (std::vector<int>{-600, -300, 0, 300}));
    EXPECT_EQ(intAt(last(battle_cmd::ACK_BATTLE)->body, 0), 300);
    // The % of C++ keeps the sign of the left side, so -1 % 20 is -1; tickMod has to give 19
    // there, so that intervals keep their spacing across tick 0.
    for (const auto& [tick, mod] : std::vector<std::pair<int, int>>{{-1, 19}, {-20, 0}, {-21, 19}, {41, 1}})
        EXPECT_EQ(tickMod(tick, 20), mod) << tick;
}

TEST_F(BattleMgrTest, TheChecksumLineSumsTheObjectsButNotBullets) {
    battle->onGetBattleInfo(BattleDescription());
    struct Obj {
        int kind;
        int hp;
        double x, y;
    };
    // Three of the four objects count. Hit points are 500 + 45 = 545. The x values add up to
    // 107.75 and give 107, the y values to 228.25 and give 228. The fraction is cut from the sum:
    // cutting each y first would give 200 + 20 + 7 = 227, so the order of summing and cutting must
    // stay as it is.
    const std::vector<Obj> objects = {
        {BattleObject::KIND_BUILDING, 500, 100.75, 200.5},
        {BattleObject::KIND_OBSTACLE, 90, 10.5, 20.25}, // its hit points do not count
        {BattleObject::KIND_BULLET, 70, 1000, 1000},    // not at all
        {BattleObject::KIND_UNIT, 45, -3.5, 7.5},
    };
    for (const Obj& o : objects) {
        auto* b = new BattleObject();
        b->kind = o.kind;
        b->stats.hitPoints = o.hp;
        b->moving.x = o.x;
        b->moving.y = o.y;
        battle->getBattleData()->addObj(b);
    }
    battle->setTick(412);
    battle->gold = 1500;
    battle->elixir = 1200;
    battle->totalLife = 90000;
    battle->lifeDestroyed = 31000;
    battle->addListTroopDrop("ARM_1", 1, 2);
    battle->addListTroopDrop("ARM_1", 9, 2);
    battle->addListTroopDrop("S_ARM_11", 1, 1);
    battle->addListTroopDrop("ARM_2", 1, 1);
    EXPECT_EQ(battle->getCheckSum(),
              "check sum curLoop numObj,hp,dx,dy,ext : 412_3_545_107_228_1500_1200 90000_31000_3");
}

TEST_F(BattleMgrTest, ArmyBookkeeping) {
    BattleDescription d;
    d.army = {{"ARM_1", 2, 3}, {"SPE_1", 1, 2}};
    d.attackerClanTroops = {{"ARM_4", 1, 5}};
    d.defenderClanTroops = {{"ARM_7", 1, 6}};
    d.summonLevels = {{"DAR_7", 1, 4}};
    battle->onGetBattleInfo(d);
    struct Take {
        const char* code;
        int n;
        bool taken;
    };
    // The rows depend on one another. Asking for 3 of 2 is refused and takes nothing, so the next
    // row can still take both, after which even one is too many. S_ARM_11 is granted although no
    // list of this battle holds it. The clan's troops can be taken once, and codes the army does
    // not hold are refused.
    const std::vector<Take> takes = {
        {"ARM_1", 3, false}, {"ARM_1", 2, true}, {"ARM_1", 1, false}, {"S_ARM_11", 1, true},
        {"Clan", 1, true},   {"Clan", 1, false}, {"ITB_1", 1, false}, {"ARM_9", 1, false},
    };
    for (const Take& t : takes) EXPECT_EQ(battle->subTroop(t.code, t.n), t.taken) << t.code << " " << t.n;
    EXPECT_TRUE(log->contains("Battle_CantHasTroop"));

    struct Level {
        const char* code;
        int list;
        int level;
    };
    const int own = GameDataMgr::getInstance()->getTroopLevel("ARM_2");
    // Each list is searched for the code by itself. ARM_2 is not in the army and 7 is none of the
    // lists, and both fall back to the level the player's own state gives.
    const std::vector<Level> levels = {
        {"SPE_1", BattleMgr::LIST_ARMY, 2},          {"ARM_4", BattleMgr::LIST_CLAN, 5},
        {"ARM_7", BattleMgr::LIST_DEFENDER_CLAN, 6}, {"DAR_7", BattleMgr::LIST_DEFENDER_LEVELS, 4},
        {"ARM_2", BattleMgr::LIST_ARMY, own},        {"ARM_4", 7, GameDataMgr::getInstance()->getTroopLevel("ARM_4")},
    };
    for (const Level& l : levels) EXPECT_EQ(battle->getLevelTroop(l.code, l.list), l.level) << l.code;

    // The entry for ARM_1 at level 3 was emptied above but stays in its place, so 4 more of the
    // same level bring it to 4. Another level of the same code gets a new entry at the end.
    battle->addToTroopList({"ARM_1", 4, 3});
    battle->addToTroopList({"ARM_1", 1, 4});
    EXPECT_EQ(battle->getArmy(), (std::vector<TroopStruct>{{"ARM_1", 4, 3}, {"SPE_1", 1, 2}, {"ARM_1", 1, 4}}));
}

TEST_F(BattleMgrTest, TheBattleRunsFromItsDescriptionUntilItIsLeft) {
    EXPECT_FALSE(battle->isRunning());
    enter(1);
    EXPECT_TRUE(battle->isRunning());
    battle->endBattle(BattleMgr::END_ALL_DEAD);
    EXPECT_TRUE(battle->isRunning()) << "the result delay still shows the battle";
    battle->returnHome();
    EXPECT_FALSE(battle->isRunning());
    EXPECT_TRUE(battle->getBattleData()->getObjects().empty());
    // The tick is read after leaving, and five more loops must not move it: loop() may still be
    // called once the battle is over.
    const int at = battle->getTick();
    ticks(5);
    EXPECT_EQ(battle->getTick(), at) << "a battle left does not tick";
    enter(1);
    battle->deleteBattle();
    EXPECT_FALSE(battle->isRunning());
}

TEST_F(BattleMgrTest, SurrenderBeforeAnyDeploymentGoesHomeWithoutAResultScreen) {
    enter(1);
    // Stands for the player confirming the surrender. As nothing was deployed, the report goes out
    // and the battle is left at once; the game state stays 1 where a shown result would make it
    // -1.
    BattleHud::gui()->acceptCallBack();
    EXPECT_EQ(count(battle_cmd::END_BATTLE), 1);
    EXPECT_FALSE(battle->isRunning());
    EXPECT_FALSE(BattleHud::gui()->isVisible());
    EXPECT_EQ(GameDataMgr::gameState, 1) << "no result screen";
}

TEST_F(BattleMgrTest, StarEffectsPlayInTurnAndTheLastOneStartsTheResultDelay) {
    enter(1);
    battle->startBattle();
    BattleBottomRightGui* panel = BattleHud::gui()->getBottomRight();
    const size_t before = panel->getChildrenCount();
    // Full destruction earns the stars for half and for all in one step, so both are queued while
    // one picture flies. The star in flight stays at the head of the queue until its end is
    // reported.
    battle->addPercentLife(1000);
    ASSERT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_STARS);
    EXPECT_EQ(battle->getStarQueue(), (std::vector<int>{1, 2}));
    EXPECT_EQ(panel->getChildrenCount(), before + 1) << "one star flies at a time";
    // The test reports the end of the flight itself, as no scene is running here. The first call
    // shows one star and starts no delay; the second finds the queue used up and starts it.
    battle->onEffectStarFinish();
    EXPECT_EQ(panel->getStarsShown(), 1);
    EXPECT_EQ(battle->getResultDelay(), 0);
    battle->onEffectStarFinish();
    EXPECT_EQ(panel->getStarsShown(), 2);
    EXPECT_EQ(battle->getResultDelay(), BattleMgr::kResultDelayStars);
}

TEST_F(BattleMgrTest, AStarsFlightEndsOnTheScreenAndTellsTheManager) {
    auto* scene = engine::Scene::create();
    // The panel must belong to a running scene for its actions to advance, so the flight itself
    // reports its end in this test.
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(BattleHud::gui());
    enter(1);
    battle->startBattle();
    BattleBottomRightGui* panel = BattleHud::gui()->getBottomRight();
    const size_t before = panel->getChildrenCount();
    battle->addPercentLife(1000);
    const size_t pictures = panel->getChildrenCount();
    ASSERT_EQ(pictures, before + 1);
    // A flight takes more than 1.0 and at most 1.3 seconds. At 1.3 the first picture is gone and
    // the second added, so the number of children is the same as before; after another 1.3 the
    // second has landed too and one child fewer is left.
    runFor(1.0);
    EXPECT_EQ(panel->getStarsShown(), 0) << "still on its way";
    runFor(0.3);
    EXPECT_EQ(panel->getStarsShown(), 1);
    EXPECT_EQ(panel->getChildrenCount(), pictures) << "the first star left, the second took off";
    EXPECT_EQ(battle->getStarQueue(), (std::vector<int>{2}));
    runFor(1.3);
    EXPECT_EQ(panel->getStarsShown(), 2);
    EXPECT_EQ(panel->getChildrenCount(), pictures - 1) << "the stars are gone from the panel";
    EXPECT_EQ(battle->getResultDelay(), BattleMgr::kResultDelayStars);
}

} // namespace
