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

#include <string>
#include <vector>

namespace {

using BattleBuildingTest = battle_testing::BattleBuildingStage;

TEST_F(BattleBuildingTest, KindSizeLevelAndHitPointsComeFromTheRecordOfTheCodesType) {
    // Every record is given at level 2.
    struct Case {
        const char* code;
        double bonus; // the battle's building bonus, in %
        int kind;
        int width;
        int height;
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
        battle->buildingHpBonus = c.bonus;
        BuildingObject b;
        b.copyObject(BattleBuilding{1, c.code, 100, 2, 0, 0, 0, 0});
        b.loadConfigData();
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_EQ(BuildingObject::kindOf(c.code), c.kind);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        EXPECT_EQ(b.level, c.level);
        EXPECT_EQ(b.stats.maxHitPoints, c.hitPoints);
        EXPECT_EQ(b.stats.hitPoints, c.hitPoints);
    }
}

TEST_F(BattleBuildingTest, TheClanCastleAndHeroAltarsTargetBothLayers) {
    for (const char* code : {"CLC_1", "KQB_1", "KQB_3"}) {
        BuildingObject b;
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
        EXPECT_EQ(b->getCurrentCell(), c.cellX + c.cellY * BattleMap::kSide);
    }
}

TEST_F(BattleBuildingTest, EveryBuildingButAnObstacleHasAHiddenHealthBarOnTheMap) {
    BuildingObject* hut = enter("BDH_1", 30, 30);
    ASSERT_NE(hut->healthBar, nullptr);
    EXPECT_EQ(hut->healthBar->getParent(), battleMap);
    EXPECT_FALSE(hut->healthBar->isVisible());
    EXPECT_EQ(enter("OBS_1", 5, 5)->healthBar, nullptr);
}

TEST_F(BattleBuildingTest, ItsLoopStepsItsAvatar) {
    BuildingObject* b = enter("BAR_1", 10, 10);
    engine::RefPtr<Avatar> figure(new Avatar());
    figure->release();
    figure->setAction(Avatar::RUN, 5, Avatar::kForever, 0);
    b->avatar = figure.get();
    list()->loop();
    EXPECT_EQ(figure->getTicks(), 1);
    b->avatar = nullptr; // the test's own
}

TEST_F(BattleBuildingTest, ItsDeathCountsTowardsDestructionFreesItsGroundAndGivesTheTownHallsStar) {
    struct Case {
        const char* code;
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
        BuildingObject* b = std::string(c.code) == "TOW_1" ? enter<TownHall>(c.code, 10, 10) : enter(c.code, 10, 10);
        const int w = b->width, h = b->height;
        const int before = battleMap->getIsoType(31, 31);

        b->death();
        EXPECT_EQ(battle->destroyed, c.counted ? std::vector<int>{b->stats.maxHitPoints} : std::vector<int>{});
        EXPECT_EQ(battle->starsGiven, c.stars);
        for (int i = 0; i < 3 * w; ++i)
            for (int j = 0; j < 3 * h; ++j)
                ASSERT_EQ(battleMap->getIsoType(30 + i, 30 + j), c.counted ? BaseMap::CAN_MOVE : before)
                    << i << "," << j;
        for (int i = 0; c.counted && i < w; ++i)
            for (int j = 0; j < h; ++j) ASSERT_EQ(city->getIsoType(10 + i, 10 + j), BaseMap::CAN_MOVE) << i << "," << j;

        // It leaves the list at once and stays whole until the battle is cleared.
        EXPECT_EQ(list()->getObject(b->objectId), nullptr);
        ASSERT_FALSE(list()->getObjectsToDelete().empty());
        EXPECT_EQ(list()->getObjectsToDelete().back(), b);
        b->death();
        EXPECT_EQ(battle->destroyed.size(), c.counted ? 1u : 0u) << "a second death counts nothing";
        EXPECT_EQ(battle->starsGiven, c.stars);

        list()->clearAllObj();
        maps()->clearMap();
    }
}

TEST_F(BattleBuildingTest, AFreedBuildingLeavesNoPointerOnTheCityGrid) {
    BuildingObject* b = enter("BAR_1", 10, 10);
    EXPECT_EQ(city->getIsoBuildingObj(12, 12), b);
    list()->clearAllObj();
    EXPECT_EQ(city->getIsoBuildingObj(10, 10), nullptr);
    EXPECT_EQ(city->getIsoBuildingObj(12, 12), nullptr);
}

} // namespace
