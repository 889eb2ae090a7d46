// The battle building: its kind, size and hit points from its configuration record with the
// battle's building bonus, the battle cell distances are measured from, its health bar, its loop,
// and what its destruction does: the destroyed total, the freed footprint, the town hall's star,
// and the object leaving the list while staying valid until the battle is cleared.
#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Map/BaseMap.h"
#include "engine/nodes/ProgressTimer.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using BattleBuildingTest = battle_testing::BattleBuildingStage;

// The objects here live on the stack and never enter the battle's list or the map: copyObject and
// loadConfigData alone must settle every figure checked.
TEST_F(BattleBuildingTest, KindSizeLevelAndHitPointsComeFromTheRecordOfTheCodesType) {
    // Every record is given at level 2.
    struct Case {
        const char* code;
        double bonus; // the battle's building bonus, in %
        int kind;
        int width;
        int height;
        // For a decoration this stays the level asked for, 2, although its only record is level 1.
        // A builder's hut really drops to 1.
        int level;     // the level read
        int hitPoints; // truncated
    };
    const Case cases[] = {
        {"TOW_1", 12.5, BattleObject::KIND_TOWN_HALL, 4, 4, 2, 1126}, // 1001 * 1.125 = 1126.125
        {"DEF_1", 12.5, BattleObject::KIND_DEFENCE, 3, 3, 2, 903},    // 803: 903.375
        {"WAL_1", 12.5, BattleObject::KIND_WALL, 1, 1, 2, 700},       // no bonus
        {"RES_1", 12.5, BattleObject::KIND_RESOURCE, 3, 3, 2, 676},   // 601: 676.125
        {"STO_1", 12.5, BattleObject::KIND_RESOURCE, 3, 3, 2, 568},   // 505: 568.125
        {"OBS_1", 12.5, BattleObject::KIND_OBSTACLE, 2, 2, 2, 0},     // size only
        {"TRA_1", 12.5, BattleObject::KIND_TRAP, 1, 1, 2, 1},         // one, whatever the bonus
        {"DEC_1", 12.5, BattleObject::KIND_DECORATION, 2, 2, 2, 0},   // read at level 1
        {"ROS_1", 12.5, BattleObject::KIND_DECORATION, 1, 1, 2, 0},   // size only
        {"BAR_1", 12.5, BattleObject::KIND_BUILDING, 3, 3, 2, 451},   // 401: 451.125
        {"AMC_1", 12.5, BattleObject::KIND_BUILDING, 5, 5, 2, 338},   // 301: 338.625
        {"BDH_1", 12.5, BattleObject::KIND_BUILDING, 2, 2, 1, 226},   // level 1's 201: 226.125
        {"LAB_1", 12.5, BattleObject::KIND_BUILDING, 4, 4, 2, 113},   // 101: 113.625
        {"SPF_1", 12.5, BattleObject::KIND_BUILDING, 3, 3, 2, 136},   // 121: 136.125
        {"CLC_1", 12.5, BattleObject::KIND_BUILDING, 3, 3, 2, 158},   // 141: 158.625
        {"KQB_1", 12.5, BattleObject::KIND_BUILDING, 3, 3, 2, 181},   // 161: 181.125
        {"XYZ_1", 12.5, BattleObject::KIND_BUILDING, 0, 0, 2, 0},     // unknown: nothing read
        // The bonus is a percentage of the record's hit points.
        {"BAR_1", 0, BattleObject::KIND_BUILDING, 3, 3, 2, 401},
        {"BAR_1", 100, BattleObject::KIND_BUILDING, 3, 3, 2, 802},
        {"BAR_1", -50, BattleObject::KIND_BUILDING, 3, 3, 2, 200},  // 200.5
        {"BAR_1", 33.3, BattleObject::KIND_BUILDING, 3, 3, 2, 534}, // 534.533
        {"BAR_1", -100, BattleObject::KIND_BUILDING, 3, 3, 2, 0},
        // A builder's hut is always level 1.
        {"BDH_1", 0, BattleObject::KIND_BUILDING, 2, 2, 1, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at a bonus of " + std::to_string(c.bonus));
        // Set before the record is read, because the bonus is worked into the hit points then. The
        // manager is shared by all cases, so each one sets its own value, 0 included.
        battle->buildingHpBonus = c.bonus;
        BuildingObject b;
        b.copyObject(BattleBuilding{1, c.code, 100, 2, 0, 0, 0, 0});
        b.loadConfigData();
        EXPECT_EQ(b.kind, c.kind);
        // The kind can also be had from the code alone, without an object, and both ways must
        // agree.
        EXPECT_EQ(BuildingObject::kindOf(c.code), c.kind);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        // The hut's level 2 record holds 9999 hit points and a size of 9, so reading the wrong
        // level would show in the size and the hit points as well.
        EXPECT_EQ(b.level, c.level);
        EXPECT_EQ(b.stats.maxHitPoints, c.hitPoints);
        EXPECT_EQ(b.stats.hitPoints, c.hitPoints);
    }
}

// The layers come from the code in copyObject: no configuration is loaded here, and KQB_3 has no
// record at all.
TEST_F(BattleBuildingTest, TheClanCastleAndHeroAltarsTargetBothLayers) {
    for (const char* code : {"CLC_1", "KQB_1", "KQB_3"}) {
        BuildingObject b;
        // Starts at ground only, so that LAYER_BOTH can come from nothing but copyObject.
        b.targetLayers = BattleObject::LAYER_GROUND;
        b.copyObject(BattleBuilding{1, code, 100, 2, 0, 0, 0, 0});
        EXPECT_EQ(b.targetLayers, BattleObject::LAYER_BOTH) << code;
    }
}

TEST_F(BattleBuildingTest, TheBattleCellIsTheFootprintsMiddle) {
    // Odd widths: the middle cell of the 3w cells; even widths: the one just past the middle.
    struct Case {
        const char* code;
        int x, y;
        int cellX, cellY;
    };
    // A city cell is 3 x 3 battle cells, so the middle is 3 x position + 3 x width / 2 in whole
    // numbers. BAR_1 at x 10 gives 30 + 9 / 2 = 34, and TOW_1 at x 20 gives 60 + 12 / 2 = 66. The
    // footprints do not overlap, so the buildings can share one map without clearing between
    // cases.
    const Case cases[] = {
        {"BAR_1", 10, 12, 34, 40}, // 3 wide
        {"TOW_1", 20, 5, 66, 21},  // 4 wide
        {"WAL_1", 7, 8, 22, 25},   // 1 wide
        {"BDH_1", 30, 30, 93, 93}, // 2 wide
        {"AMC_1", 14, 20, 49, 67}, // 5 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        BuildingObject* b = enter(c.code, c.x, c.y);
        EXPECT_EQ(b->gridX, c.x);
        EXPECT_EQ(b->gridY, c.y);
        // A battle cell is one number, column + row x kSide, unlike the city cell a record holds,
        // which counts rows by kGridSize.
        EXPECT_EQ(b->getCurrentCell(), c.cellX + c.cellY * BattleMap::kSide);
    }
}

TEST_F(BattleBuildingTest, EveryBuildingButAnObstacleHasAHiddenHealthBarOnTheMap) {
    BuildingObject* hut = enter("BDH_1", 30, 30);
    ASSERT_NE(hut->healthBar, nullptr);
    // The bar hangs on the battle map itself, not on the building.
    EXPECT_EQ(hut->healthBar->getParent(), battleMap);
    EXPECT_FALSE(hut->healthBar->isVisible());
    EXPECT_EQ(enter("OBS_1", 5, 5)->healthBar, nullptr);
}

TEST_F(BattleBuildingTest, ItsLoopStepsItsAvatar) {
    BuildingObject* b = enter("BAR_1", 10, 10);
    ASSERT_NE(b->avatar, nullptr);
    // Starts an endless action first, so the avatar has something to step. The tick count is read
    // after this call, which keeps the action's start out of the comparison.
    b->avatar->setAction(Avatar::RUN, 5, Avatar::kForever, 0);
    const int before = b->avatar->getTicks();
    // Goes through the list and not through the building, so this also covers the list passing its
    // loop on, one avatar step for each call.
    list()->loop();
    EXPECT_EQ(b->avatar->getTicks(), before + 1);
}

TEST_F(BattleBuildingTest, ItsDeathCountsTowardsDestructionFreesItsGroundAndGivesTheTownHallsStar) {
    struct Case {
        const char* code;
        // Walls and traps are the uncounted ones: their death leaves both the destroyed total and
        // their ground as they were.
        bool counted; // and its footprint freed
        int stars;
    };
    const Case cases[] = {
        {"BAR_1", true, 0}, {"TOW_1", true, 1},  {"DEF_1", true, 0},
        {"STO_1", true, 0}, {"WAL_1", false, 0}, {"TRA_1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        battle->destroyed.clear();
        battle->starsGiven = 0;
        // The town hall is entered as its own class, the others as the base class. All stand on
        // city cell (10, 10), which is why the list and the map are emptied after each case.
        BuildingObject* b = std::string(c.code) == "TOW_1" ? enter<TownHall>(c.code, 10, 10) : enter(c.code, 10, 10);
        const int w = b->width, h = b->height;
        // Battle cell (31, 31) lies inside even a 1-wide footprint, which covers 30 to 32. It is
        // read while the building stands, and an uncounted building must leave all its cells at
        // this value.
        const int before = battleMap->getIsoType(31, 31);

        b->death();
        EXPECT_EQ(battle->destroyed, c.counted ? std::vector<int>{b->stats.maxHitPoints} : std::vector<int>{});
        EXPECT_EQ(battle->starsGiven, c.stars);
        // City cell 10 begins at battle cell 30, so a 3-wide building covers 30 to 38 on the
        // battle grid and 10 to 12 on the city grid.
        for (int i = 0; i < 3 * w; ++i)
            for (int j = 0; j < 3 * h; ++j)
                ASSERT_EQ(battleMap->getIsoType(30 + i, 30 + j), c.counted ? BaseMap::CAN_MOVE : before)
                    << i << "," << j;
        // The counted flag sits in the loop condition, so the city grid is not looked at for walls
        // and traps.
        for (int i = 0; c.counted && i < w; ++i)
            for (int j = 0; j < h; ++j) ASSERT_EQ(city->getIsoType(10 + i, 10 + j), BaseMap::CAN_MOVE) << i << "," << j;

        // It leaves the list at once and stays whole until the battle is cleared.
        EXPECT_EQ(list()->getObject(b->objectId), nullptr);
        // Calling back() on an empty list is undefined, so the test stops here if the dead object
        // was not put aside.
        ASSERT_FALSE(list()->getObjectsToDelete().empty());
        EXPECT_EQ(list()->getObjectsToDelete().back(), b);
        // The object has left the list but is not freed yet, so a late call can still reach it. A
        // repeat must not add its hit points or its star again.
        b->death();
        EXPECT_EQ(battle->destroyed.size(), c.counted ? 1u : 0u) << "a second death counts nothing";
        EXPECT_EQ(battle->starsGiven, c.stars);

        // This frees the building, so b must not be used from here on.
        list()->clearAllObj();
        maps()->clearMap();
    }
}

// The city grid keeps plain pointers to the buildings. One left behind after the list is cleared
// would point at freed memory, so both the first and the last cell of the 10 to 12 footprint are
// checked.
TEST_F(BattleBuildingTest, AFreedBuildingLeavesNoPointerOnTheCityGrid) {
    BuildingObject* b = enter("BAR_1", 10, 10);
    EXPECT_EQ(city->getIsoBuildingObj(12, 12), b);
    list()->clearAllObj();
    EXPECT_EQ(city->getIsoBuildingObj(10, 10), nullptr);
    EXPECT_EQ(city->getIsoBuildingObj(12, 12), nullptr);
}

// The battle manager's builder for a record.
using Builder = void (*)(BattleMgr&, const BattleBuilding&);
// Turns a member function of the battle manager into a plain function, one per template argument,
// so that the makers can stand in a table and be called alike.
template <void (BattleMgr::*Make)(const BattleBuilding&)> void build(BattleMgr& battle, const BattleBuilding& record) {
    (battle.*Make)(record);
}

// A unit of no class of its own: a target search's source, a clan castle's trigger.
class PlainUnit : public BattleObject {
public:
    // Unlike StandingUnit it gets no health bar: the tests here place it or search from it and
    // never hit it.
    PlainUnit() {
        kind = KIND_UNIT;
        side = SIDE_ATTACKER;
        targetLayers = LAYER_BOTH;
    }
};

TEST_F(BattleBuildingTest, TheBattleManagerMakesTheClassOfEachCode) {
    struct Case {
        const char* code;
        Builder builder;
        const char* className;
        int kind;
    };
    const Case cases[] = {
        {"TOW_1", build<&BattleMgr::setTownHall>, "TownHall", BattleObject::KIND_TOWN_HALL},
        {"WAL_1", build<&BattleMgr::setWall>, "BuildingWall", BattleObject::KIND_WALL},
        {"RES_1", build<&BattleMgr::setResources>, "BuildingResource", BattleObject::KIND_RESOURCE},
        {"STO_1", build<&BattleMgr::setResources>, "BuildingResource", BattleObject::KIND_RESOURCE},
        {"CLC_1", build<&BattleMgr::setClan>, "BuildingClan", BattleObject::KIND_BUILDING},
        {"KQB_1", build<&BattleMgr::setKingQueenBuilding>, "BuildingKingQueen", BattleObject::KIND_BUILDING},
        {"BAR_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_BUILDING},
        {"AMC_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_BUILDING},
        {"BDH_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_BUILDING},
        {"LAB_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_BUILDING},
        {"SPF_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_BUILDING},
        {"OBS_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_OBSTACLE},
        {"DEC_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_DECORATION},
        {"ROS_1", build<&BattleMgr::setBuildingObject>, "BuildingNormal", BattleObject::KIND_DECORATION},
        // Their classes come with the defences and traps.
        {"DEF_1", build<&BattleMgr::setDefenses>, "Canon", BattleObject::KIND_DEFENCE},
        {"TRA_1", build<&BattleMgr::setTrap>, "Trap", BattleObject::KIND_TRAP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The maker creates the building and puts it in the list itself, so the test picks it up
        // from the end of the list. The same id and cell serve every case because both list and
        // map are cleared afterwards.
        c.builder(*battle, BattleBuilding{7, c.code, 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
        ASSERT_FALSE(list()->getObjects().empty());
        // The cast gives null for an object of another family, and the check below then ends the
        // test before it is used.
        auto* b = dynamic_cast<BuildingObject*>(list()->getObjects().back());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->typeName(), c.className);
        EXPECT_EQ(b->kind, c.kind);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleBuildingTest, TheTownHallBurnsByTheDamageTakenBeforeEachHit) {
    // trunc(hp x 100 / max) / -25 + 4 flames, toward zero.
    struct Case {
        int hitPoints; // of 1000, before the hit
        int flames;
    };
    // The pairs sit on both sides of each step. 750 gives 75 / -25 = -3 and 1 flame, while 749
    // gives 74 / -25 = -2, cut toward zero, and 2 flames. Even 999 counts as 99 percent and burns.
    const Case cases[] = {{1000, 0}, {999, 1}, {750, 1}, {749, 2}, {500, 2}, {499, 3}, {250, 3}, {249, 4}, {1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        TownHall* hall = enter<TownHall>("TOW_1", 10, 10);
        hall->stats.maxHitPoints = 1000;
        hall->stats.hitPoints = c.hitPoints;
        // A hit of 0 damage with no attacker sets the flames from the hit points as they stand,
        // which lets each row be tested exactly.
        hall->onDealDamage(nullptr, 0, 0);
        EXPECT_EQ(hall->getFlameCount(), c.flames);
        hall->onDealDamage(nullptr, 0, 0);
        EXPECT_EQ(hall->getFlameCount(), c.flames) << "flames shown stay shown";
        EXPECT_EQ(TownHall::flamesFor(c.hitPoints, 1000), c.flames);
        list()->clearAllObj();
        maps()->clearMap();
    }
    // A maximum of 0 would otherwise be a division by zero.
    EXPECT_EQ(TownHall::flamesFor(5, 0), 0) << "no hit points: no flames";
}

TEST_F(BattleBuildingTest, TheTownHallsFallPutsItsFlamesOutAndGivesItsStar) {
    TownHall* hall = enter<TownHall>("TOW_1", 10, 10);
    // At most 10 percent is left, and 10 / -25 is 0 in whole numbers, so the next hit lights all 4
    // flames.
    hall->stats.hitPoints = hall->stats.maxHitPoints / 10;
    hall->onDealDamage(nullptr, 1, 0);
    ASSERT_EQ(hall->getFlameCount(), 4);
    // Takes exactly what is left. The fall happens inside this call, with no separate death() from
    // the test.
    hall->onDealDamage(nullptr, hall->stats.hitPoints, 0);
    EXPECT_EQ(hall->getFlameCount(), 0);
    EXPECT_EQ(battle->starsGiven, 1);
    // What counts is the full maximum, not the few hit points that the last hit removed.
    EXPECT_EQ(battle->destroyed, std::vector<int>{hall->stats.maxHitPoints});
}

TEST_F(BattleBuildingTest, ObstaclesDecorationsRosesAndTheUnbuiltCastleAreNeverCountedOrTargeted) {
    struct Case {
        const char* code;
        int status;
        bool counted;
    };
    const Case cases[] = {
        {"OBS_1", 0, false}, {"DEC_1", 0, false}, {"ROS_1", 0, false},
        {"CLC_1", 2, false}, {"CLC_1", 0, true},  {"BAR_1", 0, true},
    };
    // Lives on the stack and stays out of the list, so clearing the list between cases does not
    // free it.
    PlainUnit attacker;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " status " + std::to_string(c.status));
        // Only the growth in this case is compared, so what earlier cases added does not matter.
        const int before = battle->totalLife;
        const Builder builder = std::string(c.code) == "CLC_1" ? build<&BattleMgr::setClan>
                                                               : build<&BattleMgr::setBuildingObject>;
        builder(*battle, BattleBuilding{7, c.code, 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, c.status});
        auto* b = dynamic_cast<BuildingObject*>(list()->getObjects().back());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(battle->totalLife - before, c.counted ? b->stats.maxHitPoints : 0);
        // The castle is left out of this check because its record does hold hit points: an unbuilt
        // one, status 2, goes uncounted for its status and not for having none.
        if (!c.counted && std::string(c.code) != "CLC_1") {
            EXPECT_EQ(b->stats.maxHitPoints, 0);
        }
        const auto all = maps()->getListObject(&attacker, engine::Vec2(), 0, false);
        // Counting rather than searching also catches a building that is returned twice.
        EXPECT_EQ(std::count(all.begin(), all.end(), b), c.counted ? 1 : 0);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleBuildingTest, TheUnbuiltClanCastleShowsItsRuinAndNoIcon) {
    battle->defenderClanIcon = 5;
    // The file's number matches the clan icon set above. As the picture is there in both cases, a
    // missing icon can only come from the castle's status.
    writePicture("tarn_gui/NewProject/clan/big_avatar/5.png");
    struct Case {
        int status;
        const char* avatar;
        bool icon;
    };
    // Both castles are level 2, yet the unbuilt one takes the picture ending in 0 instead of its
    // level's.
    const Case cases[] = {{2, "CLC_1_0", false}, {0, "CLC_1_2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        battle->setClan(BattleBuilding{7, "CLC_1", 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, c.status});
        auto* castle = dynamic_cast<BuildingClan*>(list()->getObjects().back());
        ASSERT_NE(castle, nullptr);
        ASSERT_NE(castle->avatar, nullptr);
        EXPECT_EQ(castle->avatar->getAvatarName(), c.avatar);
        EXPECT_EQ(castle->icon != nullptr, c.icon);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleBuildingTest, TheClanCastleReleasesItsTroopsOnceForAUnitInRangeOffItsSlot) {
    battle->defenderHasClanTroops = true;
    battle->setPhase(BattleMgr::PHASE_FIGHT);
    battle->setClan(BattleBuilding{7, "CLC_1", 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
    auto* castle = dynamic_cast<BuildingClan*>(list()->getObjects().back());
    ASSERT_NE(castle, nullptr);
    // The record's range of 5 cells becomes 5 x 38 x 1.333 = 253.27 pixels at scale 1, the same
    // factor as for defences.
    EXPECT_DOUBLE_EQ(castle->range, 5 * 38.0 * MapMgr::scale * 1.333);
    // The castle's id picks one tick in every kSlots on which it does not search. The test works
    // the slot out from the id, so it holds for whatever id the castle gets.
    const int slot = tickMod(castle->objectId, BuildingClan::kSlots);
    // No cell has the number -1, so any drop that is asked for will show.
    battle->defenderClanDropCell = -1;

    auto* unit = new PlainUnit();
    list()->addObj(unit);
    // Out of range first: 6 cells to the right.
    unit->moving.setCurCel(castle->getCurrentCell() + 6 * 3);
    // A tick on which the castle does search, so distance is all that holds it back.
    battle->setTick(slot + 1);
    castle->loop();
    EXPECT_FALSE(castle->released);

    unit->moving.setCurCel(castle->getCurrentCell() + 3);
    battle->setTick(slot + BuildingClan::kSlots); // the castle's own slot: no search
    castle->loop();
    EXPECT_FALSE(castle->released);
    EXPECT_EQ(battle->defenderClanDropCell, -1);

    battle->setTick(slot + BuildingClan::kSlots + 1);
    castle->loop();
    EXPECT_TRUE(castle->released);
    EXPECT_TRUE(battle->isDefenderClanDropPending());
    // The troops are to drop on the cell of the unit that set them off, not on the castle's own.
    EXPECT_EQ(battle->defenderClanDropCell, castle->getCurrentCell() + 3);

    // Wiped so that a second release would be seen; the unit still stands in range.
    battle->defenderClanDropCell = -1;
    battle->setTick(slot + BuildingClan::kSlots + 2);
    castle->loop();
    EXPECT_EQ(battle->defenderClanDropCell, -1) << "released once";
}

TEST_F(BattleBuildingTest, TheClanCastleWaitsForTheFightAndItsTroops) {
    struct Case {
        const char* name;
        int phase;
        bool troops;
    };
    // Each case lacks just one condition: the fight has not begun, or there are no troops.
    const Case cases[] = {{"scouting", BattleMgr::PHASE_SCOUTING, true}, {"no troops", BattleMgr::PHASE_FIGHT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->defenderHasClanTroops = c.troops;
        battle->setPhase(c.phase);
        battle->setClan(BattleBuilding{7, "CLC_1", 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
        auto* castle = dynamic_cast<BuildingClan*>(list()->getObjects().back());
        ASSERT_NE(castle, nullptr);
        auto* unit = new PlainUnit();
        list()->addObj(unit);
        // The unit stands on the castle's own cell and the tick is off its slot, so neither range
        // nor slot can be the reason for staying shut.
        unit->moving.setCurCel(castle->getCurrentCell());
        battle->setTick(tickMod(castle->objectId, BuildingClan::kSlots) + 1);
        castle->loop();
        EXPECT_FALSE(castle->released);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

// Notes the units asked for instead of making them.
class HeroNotingBattleMgr : public battle_testing::NotingBattleMgr {
public:
    struct Added {
        std::string code;
        int cell;
        int level;
        int side;
        // Comparing the two vectors below needs this. The fourth argument of addTroop is not kept,
        // so it is not checked.
        bool operator==(const Added& o) const {
            return code == o.code && cell == o.cell && level == o.level && side == o.side;
        }
    };
    BattleObject* addTroop(const std::string& code, int cell, int level, bool, int side) override {
        added.push_back({code, cell, level, side});
        // No unit is made, so an altar has to cope with getting none back.
        return nullptr;
    }
    std::vector<Added> added;
};

TEST_F(BattleBuildingTest, AnAltarReleasesTheHeroAtHomeAtItsCentre) {
    // This destroys the stage's first manager and points battle at the new one, so battle and
    // heroes are the same object below. Anything set on the manager must come after this line.
    HeroNotingBattleMgr* heroes = useBattleMgr<HeroNotingBattleMgr>();
    struct Case {
        const char* code;
        // One entry per altar, in the order KQB_1, KQB_2, KQB_3. Above 0 means at home; 0, a
        // negative number or a list too short for the altar releases nobody.
        std::vector<int> heroes;
        bool released;
        const char* hero;
        int level;
    };
    const Case cases[] = {
        {"KQB_1", {4, 0, 0}, true, "ARM_11", 2}, // the altar's level
        {"KQB_1", {0, 3, 7}, false, "", 0},      // not at home
        {"KQB_2", {0, 3, 7}, true, "ARM_12", 2}, // the altar's level
        {"KQB_3", {0, 3, 7}, true, "ARM_13", 7}, // the entry is the level
        {"KQB_3", {1, 1}, false, "", 0},         // no entry
        {"KQB_2", {0, -1, 0}, false, "", 0},
    };
    // The third hero's code is taken from the battle description, while the first two go with
    // their altars.
    battle->editDescription().thirdHeroType = "ARM_13";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        heroes->added.clear();
        // Must be in place before the altar is made, because the hero is released during
        // setKingQueenBuilding.
        battle->defenderHeroes = c.heroes;
        battle->setKingQueenBuilding(BattleBuilding{7, c.code, 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
        auto* altar = dynamic_cast<BuildingKingQueen*>(list()->getObjects().back());
        ASSERT_NE(altar, nullptr);
        EXPECT_EQ(altar->heroPresent, c.released);
        const std::vector<HeroNotingBattleMgr::Added> expected =
            c.released ? std::vector<HeroNotingBattleMgr::Added>{{c.hero, altar->getCurrentCell(), c.level,
                                                                  BattleObject::SIDE_DEFENDER}}
                       : std::vector<HeroNotingBattleMgr::Added>{};
        EXPECT_EQ(heroes->added, expected);
        // Releasing a hero must not replace the altar's own type code with the hero's.
        EXPECT_EQ(altar->stats.typeCode, c.code);
        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleBuildingTest, PictureNamesFollowTheGameStateAndTheTheme) {
    struct Case {
        const char* code;
        // Height comes before width here: the plate is chosen by height and the shadow by width.
        int level, status, height, width, gameState, theme;
        const char* plate;
        const char* avatar;
        const char* shadow;
    };
    // The plate in state 1 is theme folder plus size, so theme 2 and size 3 give BG_2/3.png, while
    // states 5, 10, 13 and 14 have plates that ignore the theme. OBS_12 under theme 3 becomes
    // OBS_3_12, with the theme in the middle. DEF_3 and STO_2 take the size 5 shadow although they
    // are 3 wide, and an altar keeps picture 1 at level 4.
    const Case cases[] = {
        {"BAR_1", 3, 0, 3, 3, 1, 2, "BG_2/3.png", "BAR_1_3", "GRASS_3_Shadow.png"},
        {"BAR_1", 3, 0, 3, 3, 5, 0, "GRASS_3_Goblin.png", "BAR_1_GOBLIN_1", "GRASS_3_Shadow.png"},
        {"TOW_1", 4, 0, 4, 4, 5, 0, "GRASS_4_Goblin.png", "TOW_1_GOBLIN_1", "GRASS_4_Shadow.png"},
        {"TOW_1", 4, 0, 4, 4, 10, 0, "GRASS_4_Island.png", "TOW_1_4", "GRASS_4_Shadow.png"},
        {"OBS_3", 1, 0, 2, 2, 5, 0, "GRASS_2_OBS_Goblin.png", "OBS_3", "GRASS_2_OBS_Goblin.png"},
        {"OBS_3", 1, 0, 2, 2, 10, 0, "GRASS_2_OBS_Goblin.png", "OBS_3", "GRASS_2_Shadow.png"},
        {"OBS_12", 1, 0, 2, 2, 1, 3, "BG_3/2.png", "OBS_3_12", "GRASS_2_OBS.png"},
        {"OBS_3", 1, 0, 1, 1, 8, 0, "BG_0/1.png", "OBS_3", "GRASS_1_OBS.png"},
        {"DEF_1", 2, 0, 3, 3, 13, 1, "BGWAR/3.png", "DEF_1_2", "GRASS_3_Shadow.png"},
        {"DEF_3", 2, 0, 3, 3, 14, 1, "BGWAR/3.png", "DEF_3_2", "GRASS_5_Shadow.png"},
        {"STO_2", 5, 0, 3, 3, 1, 0, "BG_0/3.png", "STO_2_5", "GRASS_5_Shadow.png"},
        {"CLC_1", 2, 2, 3, 3, 1, 0, "BG_0/3.png", "CLC_1_0", "GRASS_3_Shadow.png"},
        {"CLC_1", 2, 0, 3, 3, 1, 0, "BG_0/3.png", "CLC_1_2", "GRASS_3_Shadow.png"},
        {"KQB_2", 4, 0, 3, 3, 1, 0, "BG_0/3.png", "KQB_2_1", "GRASS_3_Shadow.png"},
        {"DEC_4", 3, 0, 2, 2, 1, 4, "BG_4/2.png", "DEC_4", "GRASS_2_Shadow.png"},
        {"ROS_1", 1, 0, 1, 1, 1, 0, "BG_0/1.png", "ROS_1", "GRASS_1_Shadow.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in state " + std::to_string(c.gameState));
        // These three need no object, map or picture file, so the names are checked as plain text.
        EXPECT_EQ(BuildingObject::plateName(c.code, c.height, c.gameState, c.theme), c.plate);
        EXPECT_EQ(BuildingObject::avatarName(c.code, c.level, c.status, c.gameState, c.theme), c.avatar);
        EXPECT_EQ(BuildingObject::shadowName(c.code, c.width, c.gameState), c.shadow);
    }
    struct Rubble {
        const char* code;
        // A number that chooses among variants. The wall uses it as it is, the town hall ignores
        // it, and for BAR_1 a 7 still ends at one of the two pictures, number 1.
        int pick;
        const char* name;
    };
    const Rubble rubble[] = {
        {"TOW_1", 3, "junk_mainhouse.png"},   {"WAL_1", 3, "junk_wall_3.png"},
        {"TRA_2", 0, "junk_wall_0.png"},      {"RES_2", 1, "junk_elixirdrill.png"},
        {"STO_2", 0, "junk_elixirdrill.png"}, {"RES_1", 1, "junk_contructs_1.png"},
        {"BAR_1", 0, "junk_contructs_0.png"}, {"BAR_1", 7, "junk_contructs_1.png"},
    };
    for (const Rubble& r : rubble)
        EXPECT_EQ(BuildingObject::rubbleName(r.code, r.pick), r.name) << r.code << " " << r.pick;
}

TEST_F(BattleBuildingTest, ItsRubbleShowsAtItsDeath) {
    // Both rubble variants are written because the building may pick either of them.
    for (const char* name : {"BG_0/3.png", "junk_contructs_0.png", "junk_contructs_1.png"}) writePicture(name);
    BuildingObject* b = enter<BuildingNormal>("BAR_1", 10, 10);
    ASSERT_NE(b->groundSprite, nullptr);
    ASSERT_NE(b->rubbleSprite, nullptr);
    // Holds the node for the rest of the test. The building forgets its pointer at death and the
    // map lets the node go at the end, so the last checks would otherwise touch a freed node.
    engine::RefPtr<engine::Node> rubble(b->rubbleSprite);
    EXPECT_FALSE(rubble->isVisible());
    EXPECT_EQ(rubble->getParent(), battleMap);
    b->death();
    EXPECT_TRUE(rubble->isVisible());
    EXPECT_EQ(b->rubbleSprite, nullptr) << "forgotten with the plate";
    EXPECT_EQ(rubble->getParent(), battleMap) << "the rubble stays on the map until the battle goes";
    list()->clearAllObj();
    EXPECT_EQ(rubble->getParent(), nullptr) << "the battle's pictures go with it";
}

} // namespace
