// Taps on the battle map become deployments: the sub-cell drawn from the display generator, the
// clamping at the grid edges, the no-drop zone, an obstacle's edge, spells under the finger, the
// debounce, an exhausted army entry, and the battle map's tap and hold detection. No unit class
// exists yet, so each deployment is read from its 9002 / pending record and the used list.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "BattleBuildingStage.h"
#include "engine/touch/Touch.h"
#include "support/CityMapStage.h"
#include "support/Fingers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battle_testing::BattleBuildingStage;

// One recorded drop as the tests compare it. A whole vector of these is matched at once, so the
// order of the drops counts as well as their contents.
struct Deployment {
    std::string code;
    int cell;
    int tick;
    bool operator==(const Deployment& o) const { return code == o.code && cell == o.cell && tick == o.tick; }
};

std::ostream& operator<<(std::ostream& out, const Deployment& d) {
    // Failures print the cell as column and row of the battle grid, 132 cells wide: cell 6640
    // reads as 40,50, since 50 x 132 + 40 = 6640.
    return out << d.code << "@" << d.cell % 132 << "," << d.cell / 132 << "#" << d.tick;
}

class BattleDeployTest : public BattleBuildingStage {
protected:
    void SetUp() override {
        BattleBuildingStage::SetUp();
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            // Other commands pass through here too and are ignored; only troop packets are
            // decoded.
            if (p.getCommandId() != battle_cmd::ADD_TROOP) return;
            // A second packet over the sent bytes is used for reading. The fields have to be taken
            // in the order they were written: code, cell, tick.
            CPacket in(p.getData(), p.getSize());
            Deployment d;
            d.code = in.getString();
            d.cell = in.getInt();
            d.tick = in.getInt();
            firstSent.push_back(d);
        };
        // The results are dropped; the calls are there so that both singletons exist before the
        // first tap.
        ServerCommunication::getInstance();
        GameDataMgr::getInstance();
        // 1 is one of the states in which a tap may deploy, see the table of states further down.
        GameDataMgr::gameState = 1;
        // Without this a tap still deploys but leaves no record, and deployments() would stay
        // empty.
        battle->setReported(true);
        battle->deployEnabled = true;
        // Code, count and level, in that order: five ARM_1 at level 2.
        battle->addToTroopList({"ARM_1", 5, 2});
        battle->addToTroopList({"SPE_1", 2, 3});
        battle->selectedCode = "ARM_1";
        // The tick that the expected records carry unless a case sets another.
        battle->setTick(100);
    }
    void TearDown() override {
        // The observer holds this fixture's address, so it is removed before the fixture goes; a
        // later send would otherwise write into a dead object.
        ServerCommunication::sendObserver = nullptr;
        BattleBuildingStage::TearDown();
    }
    // The map point of city coordinates (fractions inside a cell).
    engine::Vec2 cityPoint(double fx, double fy) const { return testing_support::cityPoint(*city, fx, fy); }
    // Every deployment recorded: the one sent as 9002, then the pending ones.
    std::vector<Deployment> deployments() const {
        std::vector<Deployment> all = firstSent;
        for (const CmdSendAddTroop* r : battle->getPendingTroops()) all.push_back({r->code, r->cell, r->tick});
        return all;
    }
    int armyCount(const std::string& code) const {
        for (const TroopStruct& t : battle->getArmy())
            if (t.type == code) return t.count;
        // -1 tells an entry that is not there from one that has run down to 0.
        return -1;
    }
    int cellOf(int x, int y) const { return battleMap->isoToCell(x, y); }
    // A fresh army of count ARM_1 with deploying on and nothing sent yet.
    void freshArmy(int count) {
        firstSent.clear();
        // Drops the old army, so the count given here is the whole stock. The selected code is not
        // set again: cases that use this rely on the choice made in SetUp().
        battle->resetData();
        battle->deployEnabled = true;
        battle->addToTroopList({"ARM_1", count, 2});
    }

    std::vector<Deployment> firstSent;
};

// The two sub-cell draws that a tap makes after this seed.
std::pair<int, int> subCell(long seed) {
    // Draws in the same order as a tap, column first. The draws are used up by this, so the caller
    // has to seed again with the same value before it taps.
    Utility::seedRandom(seed);
    const int rx = Utility::randomBetween(0, 3);
    const int ry = Utility::randomBetween(0, 3);
    return {rx, ry};
}

TEST_F(BattleDeployTest, ATroopTapLandsOnTheDrawnSubCellClampedToTheGrid) {
    struct Case {
        const char* name;
        double fx, fy;
        // The battle column and row from the draws (rx, ry); -1: the drawn value + 3 x the city cell.
        int column, row;
        int cityX, cityY;
    };
    // On the border row the city cell is 1, yet the column is 0 and not rx + 3: a border tap is
    // pushed to the outer edge. The two points at 1e12 do not fit an int, so they check that
    // clamping copes with any distance.
    const Case table[] = {
        {"inside a free cell", 10.5, 12.5, -1, -1, 10, 12},
        {"one cell outside the low edge is cell 0", -1.5, 20.5, 0, -1, 0, 20},
        {"two cells outside the low edge is cell 0", 20.5, -2.5, -1, 0, 20, 0},
        {"far outside the low edge: the outermost column", -7.5, 20.5, 0, -1, 0, 20},
        {"far outside the high edge: the outermost row", 20.5, 60.5, -1, 131, 20, 43},
        {"on the border: the outermost column", 1.5, 20.5, 0, -1, 1, 20},
        {"a point far off the low corner", -1e12, -1e12, 0, 0, 0, 0},
        {"a point far off the high corner", 1e12, 1e12, 131, 131, 43, 43},
    };
    long seed = 11;
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        freshArmy(5);
        battle->setTick(100);
        // Each row has its own seed, so the draws can differ from row to row. The seeding on the
        // next line rewinds the generator for the tap itself.
        const auto [rx, ry] = subCell(++seed);
        Utility::seedRandom(seed);
        // Taken before the tap, so the check of one more used troop holds whatever the used list
        // carries over from the row before.
        const int usedBefore = battle->getUsedTroops().empty() ? 0 : battle->getUsedTroops()[0].count;
        battle->onClickMap(cityPoint(c.fx, c.fy));
        // Each city cell is 3 x 3 battle cells: city cell 10, 12 gives column rx + 30 and row ry +
        // 36. The 44 city cells make 132 battle cells, so 131 is the last column or row.
        const int x = c.column >= 0 ? c.column : rx + 3 * c.cityX;
        const int y = c.row >= 0 ? c.row : ry + 3 * c.cityY;
        EXPECT_EQ(deployments(), (std::vector<Deployment>{{"ARM_1", cellOf(x, y), 100}}));
        EXPECT_EQ(armyCount("ARM_1"), 4);
        ASSERT_EQ(battle->getUsedTroops().size(), 1u);
        EXPECT_EQ(battle->getUsedTroops()[0].count, usedBefore + 1);
        EXPECT_EQ(battle->getUsedTroops()[0].level, 2);
        EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_DEPLOYED);
    }
}

TEST_F(BattleDeployTest, ATapInTheNoDropZoneIsRefusedWithTheNoticeAndTheRedZone) {
    enter("DEF_1", 20, 20);
    // Cleared first, so that only the refused tap can have turned it on.
    battle->redZoneShown = false;
    Utility::seedRandom(5);
    battle->onClickMap(cityPoint(21.5, 21.5));
    EXPECT_TRUE(deployments().empty());
    EXPECT_EQ(armyCount("ARM_1"), 5);
    EXPECT_TRUE(battle->getUsedTroops().empty());
    EXPECT_TRUE(battle->redZoneShown);
    // 90 ticks are three seconds at the 30 ticks a second that the battle counts by.
    EXPECT_EQ(battle->redZoneTicks, 90);
    EXPECT_TRUE(log->contains("Battle_CantDropTroop"));
    // A refused tap does not start the fight; only a real deployment moves the phase on.
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING);
}

TEST_F(BattleDeployTest, ATapOnATreeDeploysOnItsEdgeThoughItsCellsAreNotDroppable) {
    BuildingObject* tree = enter("OBS_1", 14, 14, 1);
    ASSERT_EQ(city->getIsoType(14, 14), BaseMap::OBSTACLE);
    Utility::seedRandom(21);
    // These two results are thrown away. A tap draws its sub-cell before it picks the obstacle's
    // edge, so the generator must be moved on by two draws for the edge below to match.
    Utility::randomBetween(0, 3);
    Utility::randomBetween(0, 3);
    const engine::Vec2 edge = Utility::randomCellBuilding(*tree);
    const int x = static_cast<int>(edge.x), y = static_cast<int>(edge.y);
    // Makes sure that the chosen edge cell would be refused by the ordinary rule; otherwise the
    // case would pass without the obstacle's exception.
    ASSERT_NE(battleMap->getIsoType(x, y), BaseMap::CAN_DROP);
    // Rewinds the generator, so the tap repeats the two sub-cell draws and then the same edge.
    Utility::seedRandom(21);
    battle->onClickMap(cityPoint(14.5, 15.5));
    EXPECT_EQ(deployments(), (std::vector<Deployment>{{"ARM_1", cellOf(x, y), 100}}));
    EXPECT_FALSE(log->contains("Battle_CantDropTroop"));
}

TEST_F(BattleDeployTest, ASpellFallsUnderTheFingerAndNowhereOffTheCityGrid) {
    battle->selectedCode = "SPE_1";
    const engine::Vec2 inside = cityPoint(10.3, 12.8);
    // No seeding here: a spell's cell comes straight from the point, cut down to whole numbers,
    // without a random sub-cell.
    const engine::Vec2 under = battleMap->pointToIso(inside);
    battle->onClickMap(inside);
    EXPECT_EQ(deployments(),
              (std::vector<Deployment>{{"SPE_1", cellOf(static_cast<int>(under.x), static_cast<int>(under.y)), 100}}));
    EXPECT_EQ(armyCount("SPE_1"), 1);

    // Off the city grid: nothing at all, though the debounce moved on.
    battle->setTick(110);
    // Tick 110 is well past the debounce of the tap at 100, so only the position can refuse this
    // one.
    battle->onClickMap(cityPoint(-1.5, 12.5));
    EXPECT_EQ(deployments().size(), 1u);
    EXPECT_EQ(armyCount("SPE_1"), 1);
    EXPECT_EQ(battle->lastDropTick, 110);
}

TEST_F(BattleDeployTest, TheDebounceRefusesATapTwoTicksAfterTheLastAndMovesOn) {
    enter("DEF_1", 20, 20);
    struct Case {
        const char* name;
        std::vector<int> ticks;
        std::vector<int> taken;
        bool firstInTheZone; // the first tap is refused by the no-drop zone
    };
    // A tap needs more than two ticks since the last one that counted. In the third row 102 is
    // refused and leaves the mark at 100, so 104 is four ticks on and taken, and 105 is only one
    // past that. In the last row the zone refuses the tap at 100 but still sets the mark, so 102
    // is too early and 103 is taken.
    const Case table[] = {
        {"two ticks apart", {100, 102}, {100}, false},
        {"three ticks apart", {100, 103}, {100, 103}, false},
        {"a debounced tap does not move the debounce", {100, 102, 104, 105}, {100, 104}, false},
        {"a tap refused by the zone moves the debounce on", {100, 102, 103}, {103}, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Every row begins at tick 100 again, earlier than or equal to the last row's final drop.
        // This works only because resetData() puts the debounce back as well.
        freshArmy(9);
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            battle->setTick(c.ticks[i]);
            battle->onClickMap(i == 0 && c.firstInTheZone ? cityPoint(21.5, 21.5) : cityPoint(10.5, 10.5));
        }
        std::vector<int> taken;
        for (const Deployment& d : deployments()) taken.push_back(d.tick);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(armyCount("ARM_1"), 9 - static_cast<int>(c.taken.size()));
    }
}

TEST_F(BattleDeployTest, RefusedTapsLeaveNoTrace) {
    struct Case {
        const char* name;
        int state;
        bool enabled;
        bool resultDelay;
        int percentage;
    };
    const Case table[] = {
        {"before log-in", -1, true, false, 0},
        {"deploying off", 1, false, false, 0},
        {"everything destroyed", 1, true, false, 100},
        {"a result delay", 1, true, true, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        // The result delay is not undone afterwards, so its row has to stay last. Deploying is
        // switched on again after this call, which leaves the delay as the reason for the refusal.
        if (c.resultDelay) battle->endBattle(BattleMgr::END_ALL_DEAD);
        battle->deployEnabled = c.enabled;
        battle->percentage = c.percentage;
        battle->lastDropTick = 0;
        battle->onClickMap(cityPoint(10.5, 10.5));
        EXPECT_TRUE(deployments().empty());
        // Still 0: these refusals come before the debounce is marked, unlike a tap in the no-drop
        // zone or a spell off the grid.
        EXPECT_EQ(battle->lastDropTick, 0);
        EXPECT_EQ(armyCount("ARM_1"), 5);
    }
}

TEST_F(BattleDeployTest, AnExhaustedArmyEntryShowsTheNoticeAndDeploysNothing) {
    freshArmy(1);
    // Ten ticks apart, so the second tap passes the debounce and fails on the stock alone.
    for (int t : {100, 110}) {
        battle->setTick(t);
        battle->onClickMap(cityPoint(10.5, 10.5));
    }
    EXPECT_EQ(deployments().size(), 1u);
    EXPECT_TRUE(log->contains("Battle_CantHasTroop: ARM_1"));
    ASSERT_EQ(battle->getUsedTroops().size(), 1u);
    EXPECT_EQ(battle->getUsedTroops()[0].count, 1);
}

TEST_F(BattleDeployTest, WithoutBattleMessagesATapDeploysButRecordsNothing) {
    battle->setReported(false);
    battle->onClickMap(cityPoint(10.5, 10.5));
    EXPECT_TRUE(deployments().empty());
    EXPECT_EQ(battle->getDeploymentCount(), 0);
    // The troop leaves the army all the same; the setting governs the record, not the deployment.
    EXPECT_EQ(armyCount("ARM_1"), 4);
}

// The battle map with its taps noted.
class TapNotingMap : public BattleMap {
public:
    // The base is not called, so a tap is only noted and no deployment is tried.
    void onTap(const engine::Vec2& point) override { taps.push_back(point); }
    std::vector<engine::Vec2> taps;
};

class BattleMapTaps : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The fixture owns the reference that comes with new and gives it back in TearDown(),
        // after the fingers that point at the map are gone.
        map = new TapNotingMap();
        fingers = std::make_unique<testing_support::Fingers>(map);
    }
    void TearDown() override {
        fingers.reset();
        map->release();
        AppFixture::TearDown();
    }
    // One finger at a time: moves and releases go to the last one put down.
    void down(float x, float y) { last = fingers->down(x, y); }
    void move(float x, float y) { fingers->move(last, x, y); }
    void up(float x, float y) { fingers->up(last, x, y); }
    void frames(int n, float dt) {
        // The map's clock is driven by hand, so each case knows exactly how much hold time has
        // passed.
        for (int i = 0; i < n; ++i) map->update(dt);
    }
    TapNotingMap* map = nullptr;
    std::unique_ptr<testing_support::Fingers> fingers;
    engine::Touch* last = nullptr;
};

TEST_F(BattleMapTaps, AReleaseWithinTenPixelsOfTheStartIsATap) {
    struct Case {
        float dx, dy;
        bool tap;
    };
    // The straight distance counts, and 10 itself is still a tap: 6, 8 is exactly 10, while 8, 7
    // is about 10.6 and is not.
    const Case table[] = {{0, 0, true}, {6, 8, true}, {8, 7, false}, {-10, 0, true}, {0, 30, false}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        map->taps.clear();
        down(200, 300);
        move(200 + c.dx, 300 + c.dy);
        up(200 + c.dx, 300 + c.dy);
        EXPECT_EQ(map->taps.size(), c.tap ? 1u : 0u);
        EXPECT_FALSE(map->isHolding());
        EXPECT_FALSE(map->isRepeating());
    }
}

TEST_F(BattleMapTaps, AFingerHeldHalfASecondTapsEveryTenthOfASecond) {
    down(200, 300);
    frames(2, 0.25f); // 0.5 s: not above the hold yet
    EXPECT_FALSE(map->isRepeating());
    // 0.75 s in all, past the half second. Steps of 0.25 and 0.0625 are exact in binary, so no
    // rounding blurs the limits. Passing the hold only starts the repeating; it makes no tap yet.
    frames(1, 0.25f);
    EXPECT_TRUE(map->isRepeating());
    EXPECT_TRUE(map->taps.empty());
    frames(1, 0.0625f); // 0.0625 s
    EXPECT_TRUE(map->taps.empty());
    frames(1, 0.0625f); // 0.125 s: a tap, the count starts again
    ASSERT_EQ(map->taps.size(), 1u);
    // The count restarted at the last tap: 0.0625, then 0.125 with a tap, then 0.0625 into the
    // next one. That remainder is why the first of the two frames after the move already taps.
    frames(3, 0.0625f);
    EXPECT_EQ(map->taps.size(), 2u);
    // While repeating, the taps follow the finger.
    move(260, 300);
    frames(2, 0.0625f);
    ASSERT_EQ(map->taps.size(), 3u);
    EXPECT_EQ(map->taps.back().x, 260.0f);
    up(260, 300); // far from the start: no tap at the release
    EXPECT_EQ(map->taps.size(), 3u);
    // With the finger up nothing may go on repeating, however long the map is updated.
    frames(10, 0.25f);
    EXPECT_EQ(map->taps.size(), 3u);
}

TEST_F(BattleMapTaps, MovingAwayBeforeTheHoldStartsItAgain) {
    down(200, 300);
    frames(1, 0.25f);
    move(230, 300);
    // Thirty pixels away is outside the tap distance, so the quarter second gathered so far is
    // dropped.
    EXPECT_EQ(map->getHoldTime(), 0.0f);
    frames(4, 0.25f); // away from the start: the hold does not grow
    EXPECT_FALSE(map->isRepeating());
    move(203, 300);
    // Back within three pixels of the start the hold grows from 0 again, and 0.75 s takes it past
    // the half second.
    frames(3, 0.25f);
    EXPECT_TRUE(map->isRepeating());
}

// The layer under the battle map, noting what it is handed.
class NotingLayer : public CLayerPinchZoom {
public:
    // Each handler notes one letter and does not call the base, so the string is the full order of
    // the events handed down.
    void ccTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) override { seen += 'b'; }
    void ccTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) override { seen += 'm'; }
    void ccTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) override { seen += 'e'; }
    std::string seen;
};

TEST_F(BattleMapTaps, TouchesGoOnToTheMapUnderneathExceptMovesWhileRepeating) {
    auto* under = new NotingLayer();
    under->addChild(map);
    down(200, 300);
    move(203, 300);
    frames(3, 0.25f); // repeating now
    move(230, 300);
    up(230, 300);
    // The m is the small move made before the hold was reached. The move to 230 came while
    // repeating and was kept back, but the release still went through.
    EXPECT_EQ(under->seen, "bme");
    // The fixture still holds its own reference, so the map is taken out before the layer goes and
    // TearDown() frees it.
    map->removeFromParent();
    under->release();
}

TEST_F(BattleDeployTest, TheBattleMapTapsDeployOnlyInTheBattleStates) {
    struct Case {
        int state;
        bool deploys;
    };
    const Case table[] = {{0, false}, {1, true}, {4, false}, {5, true}, {6, false}, {16, true}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.state);
        GameDataMgr::gameState = c.state;
        // Cleared for each state: all taps come at tick 100, and the debounce would otherwise
        // refuse those after the first. It also makes 0 mean that the tap never got that far.
        battle->lastDropTick = 0;
        // cityPoint() gives a point on the map, while onTap() takes a world point, hence the
        // conversion.
        battleMap->onTap(battleMap->convertToWorldSpace(cityPoint(10.5, 10.5)));
        EXPECT_EQ(battle->lastDropTick, c.deploys ? 100 : 0);
    }
}

} // namespace

namespace {

// An ability that runs once and is then refused.
class OnceHero : public BattleObject {
public:
    // There is no return value, so a refusal shows only in skillUsed and the run count staying as
    // they were.
    void activeSkill() override {
        if (skillUsed) return;
        skillUsed = true;
        ++runs;
    }
    int runs = 0;
};

TEST_F(BattleDeployTest, ASpellWithNoStockLeftIsRefusedAndTheUsedListCountsIt) {
    firstSent.clear();
    // Done by hand because freshArmy() would add ARM_1; here a single spell is the whole stock.
    battle->resetData();
    battle->deployEnabled = true;
    battle->addToTroopList({"SPE_1", 1, 3});
    battle->selectedCode = "SPE_1";
    for (int t : {100, 110}) {
        battle->setTick(t);
        battle->onClickMap(cityPoint(10.3, 12.8));
    }
    EXPECT_EQ(deployments().size(), 1u);
    EXPECT_TRUE(log->contains("Battle_CantHasTroop: SPE_1"));
    ASSERT_EQ(battle->getUsedTroops().size(), 1u);
    EXPECT_EQ(battle->getUsedTroops()[0].type, "SPE_1");
    EXPECT_EQ(battle->getUsedTroops()[0].count, 1);
}

TEST_F(BattleDeployTest, ASkillIsRecordedOnlyWhenItRanAndNeverAfterTheEnd) {
    // Skills are recorded whether or not the taps are, so turning reporting off must not empty the
    // list below.
    battle->setReported(false);
    OnceHero hero;
    hero.typeCode = "ARM_12";
    // The record takes its cell from where the hero stands, and its code is the hero's with S_ in
    // front.
    hero.moving.setCurCel(cellOf(40, 50));
    battle->castSkill(&hero);
    battle->setTick(105);
    battle->castSkill(&hero); // refused by the hero: not recorded
    EXPECT_EQ(deployments(), (std::vector<Deployment>{{"S_ARM_12", cellOf(40, 50), 100}}));
    // A hero whose skill has not been used, so only the battle's end can be what stops it.
    OnceHero late;
    late.typeCode = "ARM_11";
    battle->endBattle(BattleMgr::END_ALL_DEAD);
    battle->castSkill(&late);
    EXPECT_EQ(late.runs, 0);
    EXPECT_EQ(deployments().size(), 1u);
}

TEST_F(BattleDeployTest, GodSpellsTheAresSwordAndHeroSkillsAreRecordedThoughNoObjectExistsYet) {
    battle->addToTroopList({"SPE_11", 1, 4});
    battle->hasAresSword = true;
    battle->setReported(false); // these are recorded even without the tap's battle messages
    // This is recorded at tick 100. The sword is then refused at 101, taken at 103, three ticks
    // on, and refused at 106, where the debounce is over but the sword is spent.
    battle->addSpellOlympus("SPE_11", 4, 1);
    battle->setTick(101); // within the debounce: refused
    battle->addAresSword("ITB_1", 1, 1);
    battle->setTick(103);
    battle->addAresSword("ITB_1", 1, 1);
    battle->setTick(106);
    battle->addAresSword("ITB_1", 1, 1); // the sword is used once
    OnceHero hero;
    hero.typeCode = "ARM_11";
    hero.moving.setCurCel(cellOf(40, 50));
    battle->setTick(107); // skills are not debounced
    battle->castSkill(&hero);
    EXPECT_EQ(deployments(), (std::vector<Deployment>{{"SPE_11", BattleMgr::kCentreCell, 100},
                                                      {"ITB_1", BattleMgr::kCentreCell, 103},
                                                      {"S_ARM_11", cellOf(40, 50), 107}}));
    // The spell comes out of the army's stock of one, while the sword is tracked by its flag
    // alone.
    EXPECT_EQ(armyCount("SPE_11"), 0);
    EXPECT_FALSE(battle->hasAresSword);
    // Recorded skills are not listed among the used troops; spells are.
    std::vector<std::string> used;
    for (const TroopStruct& t : battle->getUsedTroops()) used.push_back(t.type);
    EXPECT_EQ(used, (std::vector<std::string>{"SPE_11", "ITB_1"}));
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_DEPLOYED);
}

} // namespace

namespace {

TEST_F(BattleDeployTest, TheNoticesNameTheTroopByPlaceholderNeverByFormat) {
    // The text carries %s and %n on purpose: they have to come out unchanged, which they would not
    // if the notice were used as a printf format. Only @Name is replaced, by the localized name of
    // the troop's code.
    writeResource("common/localization_en", "\"Battle_CantHasTroop\" = \"No @Name left %s%n\";\n"
                                            "\"Battle_CantDropTroop\" = \"Not here\";\n"
                                            "\"ARM_2\" = \"Archer\";\n");
    // Comes after the file is written, so that the new texts are there to be read.
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    enter("DEF_1", 20, 20);
    // No ARM_2 is in the army, so the tap on free ground brings the notice about stock.
    battle->selectedCode = "ARM_2";
    battle->onClickMap(cityPoint(10.5, 10.5));
    battle->setTick(110);
    // The stock is missing here too, yet the notice is about the place: the zone is checked before
    // the army.
    battle->onClickMap(cityPoint(21.5, 21.5));
    EXPECT_TRUE(log->contains("notice: No Archer left %s%n"));
    EXPECT_TRUE(log->contains("notice: Not here"));
}

} // namespace
