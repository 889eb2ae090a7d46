// Walls in a battle: the connection pictures as walls enter through the battle manager, the
// neighbours' pictures when a wall falls, and what its fall opens: its battle cells, its count
// and ring on the range map, and new plans for the units.
#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/BuildingWall.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// A unit of no class of its own: only its kind matters here.
class PlanningUnit : public BattleObject {
public:
    PlanningUnit() {
        kind = KIND_UNIT;
        side = SIDE_ATTACKER;
        state = STATE_MOVING;
    }
};

class BattleWallTest : public battle_testing::BattleBuildingStage {
protected:
    // The walls entered as the battle manager enters them, in this order.
    void build(const std::vector<Cell>& cells) {
        for (const Cell& c : cells)
            battle->setWall(BattleBuilding{static_cast<int>(list()->getObjects().size()) + 1, "WAL_1",
                                           c.first + c.second * MapMgr::kGridSize, 2, 0, 0, 0, 0});
    }
    BuildingWall* wallAt(const Cell& c) const {
        return dynamic_cast<BuildingWall*>(city->getIsoBuildingObj(c.first, c.second));
    }
    std::vector<int> connections(const std::vector<Cell>& cells) const {
        std::vector<int> sets;
        for (const Cell& c : cells) {
            BuildingWall* w = wallAt(c);
            sets.push_back(w && w->state != BattleObject::STATE_DEAD ? w->getConnection() : -1);
        }
        return sets;
    }
    void clear() {
        list()->clearAllObj();
        maps()->clearMap();
    }
};

TEST_F(BattleWallTest, EachWallJoinsTheWallsTowardsXPlusOneAndYPlusOne) {
    // 5 alone, 6 joined towards x + 1, 7 towards y + 1, 8 both.
    struct Case {
        const char* name;
        std::vector<Cell> cells; // in the order they enter
        std::vector<int> sets;
    };
    const Case cases[] = {
        {"a row", {{10, 10}, {11, 10}, {12, 10}}, {6, 6, 5}},
        {"a row from its end", {{12, 10}, {11, 10}, {10, 10}}, {5, 6, 6}},
        {"a column", {{10, 10}, {10, 11}, {10, 12}}, {7, 7, 5}},
        {"a column from its end", {{10, 12}, {10, 11}, {10, 10}}, {5, 7, 7}},
        {"a top corner", {{10, 10}, {11, 10}, {10, 11}}, {8, 5, 5}},
        {"a bottom corner", {{11, 10}, {11, 11}, {10, 11}}, {7, 5, 6}},
        {"apart", {{10, 10}, {12, 10}, {10, 12}, {11, 11}}, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.cells);
        EXPECT_EQ(connections(c.cells), c.sets);
        for (const Cell& cell : c.cells) {
            BuildingWall* w = wallAt(cell);
            ASSERT_NE(w, nullptr);
            ASSERT_NE(w->avatar, nullptr);
            EXPECT_EQ(w->avatar->getDirection(), w->getConnection());
        }
        clear();
    }
}

TEST_F(BattleWallTest, AFallenWallUnjoinsTheWallsBesideItOnItsSideOnly) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        Cell fallen;
        std::vector<int> before, after; // of the cells, the fallen one -1 after
    };
    const Case cases[] = {
        {"in a row", {{10, 10}, {11, 10}, {12, 10}}, {11, 10}, {6, 6, 5}, {5, -1, 5}},
        {"in a column", {{10, 10}, {10, 11}, {10, 12}}, {10, 11}, {7, 7, 5}, {5, -1, 5}},
        // The wall left of it keeps its join downwards, the one above it its join to the right.
        {"at a crossing",
         {{10, 10}, {10, 11}, {11, 10}, {11, 9}, {12, 9}, {12, 10}},
         {11, 10},
         {8, 5, 6, 8, 7, 5},
         {7, 5, -1, 6, 7, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.cells);
        EXPECT_EQ(connections(c.cells), c.before);
        BuildingWall* fallen = wallAt(c.fallen);
        ASSERT_NE(fallen, nullptr);
        fallen->onDealDamage(nullptr, fallen->stats.hitPoints, 0);
        ASSERT_EQ(fallen->state, BattleObject::STATE_DEAD);
        EXPECT_EQ(connections(c.cells), c.after);
        clear();
    }
}

TEST_F(BattleWallTest, AFallenWallOpensItsCellsLeavesTheRangeMapAndMakesUnitsPlanAgain) {
    std::vector<int> rangeBefore;
    for (int i = 9; i <= 11; ++i)
        for (int j = 9; j <= 11; ++j) rangeBefore.push_back(range->getIsoType(i, j));
    build({{10, 10}});
    BuildingWall* wall = wallAt({10, 10});
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(battleMap->getIsoType(31, 31), BaseMap::IS_WALL);
    ASSERT_NE(range->getIsoType(10, 10), rangeBefore[4]);

    auto* unit = new PlanningUnit();
    auto* other = new PlanningUnit();
    other->kind = BattleObject::KIND_BUILDING;
    list()->addObj(unit);
    list()->addObj(other);
    unit->target = other->target = wall;

    wall->death();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(battleMap->getIsoType(30 + i, 30 + j), BaseMap::CAN_MOVE) << i << "," << j;
    std::vector<int> rangeAfter;
    for (int i = 9; i <= 11; ++i)
        for (int j = 9; j <= 11; ++j) rangeAfter.push_back(range->getIsoType(i, j));
    EXPECT_EQ(rangeAfter, rangeBefore);
    EXPECT_EQ(city->getIsoType(10, 10), BaseMap::CAN_MOVE);
    EXPECT_EQ(unit->target, nullptr);
    EXPECT_EQ(unit->state, BattleObject::STATE_FIND_TARGET);
    EXPECT_EQ(other->target, wall) << "only units plan again";
    EXPECT_EQ(other->state, BattleObject::STATE_MOVING);
    EXPECT_TRUE(battle->destroyed.empty()) << "a wall is not counted";
}

TEST_F(BattleWallTest, ItsBattleCellIsItsTopCorner) {
    build({{7, 8}});
    BuildingWall* wall = wallAt({7, 8});
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getCurrentCell(), 21 + 24 * BattleMap::kSide);
    EXPECT_EQ(wall->moving.homeCell, 21 + 24 * BattleMap::kSide);
}

} // namespace
