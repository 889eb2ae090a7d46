// The battle grids with real battle buildings: the drop zone is what lies outside every
// building's ring, a destroyed building's ground is walkable and never a drop zone again, and the
// range map counts walls, buildings and rings so that shared cells stay covered until every
// building covering them has left.
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Map/BaseMap.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BattleGridsTest = battle_testing::BattleBuildingStage;

// Whether battle cell (x, y) lies within `ring` battle cells of the city footprint.
bool near(int x, int y, int cityX, int cityY, int w, int h, int ring) {
    return x >= 3 * cityX - ring && x < 3 * (cityX + w) + ring && y >= 3 * cityY - ring && y < 3 * (cityY + h) + ring;
}

TEST_F(BattleGridsTest, TheDropZoneIsEverythingOutsideTheBuildingsRings) {
    struct Case {
        const char* code;
        int ring;    // battle cells around the footprint that are not droppable
        bool onGrid; // traps stand on the city grid only
    };
    const Case cases[] = {
        {"BAR_1", 3, true}, {"TOW_1", 3, true}, {"BDH_1", 3, true},  {"WAL_1", 3, true},
        {"OBS_1", 0, true}, {"ROS_1", 0, true}, {"TRA_1", 0, false},
    };
    const int x = 20, y = 18;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        maps()->clearMap();
        BuildingObject* b = enter(c.code, x, y);
        for (int i = 3 * x - 8; i < 3 * (x + b->width) + 8; ++i)
            for (int j = 3 * y - 8; j < 3 * (y + b->height) + 8; ++j) {
                const bool blocked = c.onGrid && near(i, j, x, y, b->width, b->height, c.ring);
                ASSERT_EQ(battleMap->getIsoType(i, j) == BaseMap::CAN_DROP, !blocked) << i << "," << j;
            }
    }
}

TEST_F(BattleGridsTest, ADestroyedBuildingsGroundIsWalkableAndNeverDroppableAgain) {
    BuildingObject* camp = enter("AMC_1", 10, 10);
    BuildingObject* hut = enter("BDH_1", 17, 10); // its ring meets the camp's
    auto expectZone = [&](bool hutGone) {
        for (int i = 24; i < 64; ++i)
            for (int j = 24; j < 50; ++j) {
                const bool covered = near(i, j, 10, 10, 5, 5, 3) || near(i, j, 17, 10, 2, 2, 3);
                const int type = battleMap->getIsoType(i, j);
                ASSERT_EQ(type == BaseMap::CAN_DROP, !covered) << i << "," << j;
                const bool freed = near(i, j, 10, 10, 5, 5, 0) || (hutGone && near(i, j, 17, 10, 2, 2, 0));
                if (freed) {
                    ASSERT_EQ(type, BaseMap::CAN_MOVE) << i << "," << j;
                }
            }
    };
    camp->death();
    expectZone(false);
    // Whatever happens next around it: the hut falls, the map is told of the hut's leaving too.
    hut->death();
    maps()->unSetBuildingBattleMap(hut);
    maps()->unSetBuildingBattleMap(camp);
    expectZone(true);
}

TEST_F(BattleGridsTest, TheRangeMapCountsSixteenPerWallCellTwoPerBuildingCellAndOnePerRing) {
    struct Case {
        const char* code;
        int footprint;
        int ring;
    };
    const Case cases[] = {
        {"WAL_1", 16, 1}, {"BAR_1", 2, 1}, {"TOW_1", 2, 1}, {"OBS_1", 0, 0}, {"ROS_1", 0, 0}, {"TRA_1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        maps()->clearMap();
        BuildingObject* b = enter(c.code, 20, 20);
        EXPECT_EQ(range->getIsoType(20, 20), c.footprint);
        EXPECT_EQ(range->getIsoType(20 + b->width - 1, 20 + b->height - 1), c.footprint);
        EXPECT_EQ(range->getIsoType(19, 20), c.ring);
        EXPECT_EQ(range->getIsoType(20 + b->width, 20 + b->height), c.ring);
        EXPECT_EQ(range->getIsoType(18, 20), 0);
    }
}

TEST_F(BattleGridsTest, OverlappingRingsStayCoveredUntilEveryBuildingCoveringThemHasLeft) {
    // Barracks at x 10..12 and 14..16: their rings share column 13.
    BuildingObject* left = enter("BAR_1", 10, 10);
    BuildingObject* right = enter("BAR_1", 14, 10);
    struct Step {
        BuildingObject* leaving;
        int shared;  // (13, 11)
        int leftAt;  // (11, 11)
        int rightAt; // (15, 11)
    };
    EXPECT_EQ(range->getIsoType(13, 11), 2);
    EXPECT_EQ(range->getIsoType(13, 9), 2) << "the rings' corners too";
    const Step steps[] = {{left, 1, 0, 2}, {right, 0, 0, 0}};
    for (const Step& s : steps) {
        maps()->unSetBuildingBattleMap(s.leaving);
        EXPECT_EQ(range->getIsoType(13, 11), s.shared);
        EXPECT_EQ(range->getIsoType(11, 11), s.leftAt);
        EXPECT_EQ(range->getIsoType(15, 11), s.rightAt);
    }
    for (int x = 8; x < 19; ++x)
        for (int y = 8; y < 15; ++y) ASSERT_EQ(range->getIsoType(x, y), 0) << x << "," << y << ": never below zero";
}

TEST_F(BattleGridsTest, ABuildingOnThePendingListIsMarkedOnce) {
    BuildingObject* b = enter("BAR_1", 10, 10);
    list()->addPendingRender(b);
    list()->preRenderObj();
    EXPECT_EQ(range->getIsoType(10, 10), 2) << "the battle manager marked it already";
    EXPECT_TRUE(list()->getPendingRenders().empty());

    maps()->unSetBuildingBattleMap(b);
    list()->addPendingRender(b);
    list()->preRenderObj();
    EXPECT_EQ(range->getIsoType(10, 10), 2);
    EXPECT_EQ(battleMap->getIsoType(31, 31), BaseMap::CANT_MOVE);
}

} // namespace
