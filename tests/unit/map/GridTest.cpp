// The grids on their own: cell access, the projection, directions, the way's straight runs, how
// the battle grid marks buildings and walls, the edge of a square facing an attacker, and the
// range grid's outline codes and display counter.
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/PathFinding/AStarNode.h"
#include "Game/Map/RangeMap.h"
#include "support/AppFixture.h"
#include "support/CityMapStage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Puts the city, battle and range grids through their public calls and compares the answers with
// values worked out by hand. gtest builds a new fixture object per test, so marks left on one
// test's maps can't reach the next. The city grid gets its size and cell measures passed in; the
// other two are used straight from create().
class GridTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The geometry has to be set before setGrid reads MapMgr's values. The points expected
        // further down rest on it: a city origin at x 1408 and half cells of 32 by 24.
        testing_support::useSampleMapGeometry();
        city.reset(BaseMap::create());
        city->setGrid(44, 2, MapMgr::MaxOffsetX, MapMgr::MaxOffsetY, MapMgr::MaxHalfWidth, MapMgr::MaxHalfHeight);
        city->loadMapData();
        battle.reset(BattleMap::create());
        range.reset(RangeMap::create());
    }
    engine::RefPtr<BaseMap> city;
    engine::RefPtr<BattleMap> battle;
    engine::RefPtr<RangeMap> range;
};

// Cells are numbered row by row, so (2, 1) on the city grid is 2 + 1 * 44 = 46. The battle grid
// needs its own side of 132.
int cell(int x, int y, int side = 44) { return x + y * side; }

// ---- cells and projection ----------------------------------------------------------------------

TEST_F(GridTest, CellsOffTheGridReadAsTakenAndIgnoreWrites) {
    // Each coordinate needs its own check. By index alone (44, 0) would be 44, which is the cell
    // (0, 1), and (-1, 5) would be 219, the cell (43, 4), so a range test on the index would let
    // both through.
    const struct { int x, y; } outside[] = {{-1, 5}, {44, 0}, {0, 44}, {5, -1}};
    for (const auto& c : outside) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(city->getIsoType(c.x, c.y), 3);
        city->setIsoType(c.x, c.y, BaseMap::OBSTACLE);
        EXPECT_EQ(city->getIsoType(c.x, c.y), 3);
    }
    EXPECT_EQ(city->getIsoType(43, 0), 0) << "a write off the grid must not wrap into another row";
    EXPECT_EQ(city->getIsoType(0, 43), 0);
}

TEST_F(GridTest, TheProjectionRoundTripsOnEveryGrid) {
    struct Case {
        const char* name;
        BaseMap* map;
        int x, y;
        engine::Vec2 point; // isoToPoint(x, y)
    };
    // City points are 1408 + (x - y) * 32 and (x + y) * 24, so (10, 3) lies at (1632, 312). Battle
    // cells are a third of that size. Range cells have half sizes of 38 by 28.5 and start at
    // (1550, -57), which puts (2, 1) at (1588, 28.5).
    const Case cases[] = {
        {"city origin", city.get(), 0, 0, {1408, 0}},
        {"city cell", city.get(), 10, 3, {1408 + 7 * 32, 13 * 24}},
        {"city far corner", city.get(), 43, 43, {1408, 86 * 24}},
        // One more half cell (24 / 3) down on the battle grid.
        {"battle origin", battle.get(), 0, 0, {1408, 8}},
        {"battle cell", battle.get(), 100, 40, {1408 + 60 * 32 / 3.f, 140 * 8 + 8}},
        {"range cell", range.get(), 2, 1, {1550 + 38, -57 + 3 * 28.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 p = c.map->isoToPoint(c.x, c.y);
        EXPECT_NEAR(p.x, c.point.x, 1e-3);
        EXPECT_NEAR(p.y, c.point.y, 1e-3);
        const engine::Vec2 back = c.map->pointToIso(p);
        EXPECT_EQ(back.x, c.x);
        EXPECT_EQ(back.y, c.y);
        // The middle of the cell lies half a cell below its top corner.
        const engine::Vec2 middle = c.map->pointToIso(engine::Vec2(p.x, p.y + c.map->getHalfHeight() * 0.9f));
        // Going down 0.9 of a half cell adds 0.45 to both coordinates before they are cut to whole
        // numbers. The city cell (10, 3) becomes 10.45 and 3.45, which still give 10 and 3.
        EXPECT_EQ(middle.x, c.x);
        EXPECT_EQ(middle.y, c.y);
        EXPECT_EQ(c.map->pointToCell(p), c.map->isoToCell(c.x, c.y));
        EXPECT_EQ(c.map->cellToIso(c.map->isoToCell(c.x, c.y)).x, c.x);
    }
}

TEST_F(GridTest, APointOffTheGridIsNoCell) {
    // (1408, -100) lies beyond the top corner, with both coordinates near -2. (0, 100) has a row
    // that exists, 24, but a column near -20. The 1e30 values don't fit an int, and C++ defines no
    // result for converting them, so the answer must not hang on such a conversion.
    const engine::Vec2 points[] = {{1408, -100}, {1e30f, 5}, {-1e30f, -1e30f}, {0, 100}};
    for (const engine::Vec2& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(city->pointToCell(p), -1);
    }
    // A map without a cell size (no geometry read yet) has no cell under any point.
    engine::RefPtr<BaseMap> flat(BaseMap::create());
    // Half sizes of zero leave the projection nothing to divide by, so the point has to be
    // answered with -1 and not with a cell made from infinity or NaN.
    flat->setGrid(44, 2, 0, 0, 0, 0);
    flat->loadMapData();
    EXPECT_EQ(flat->pointToCell(engine::Vec2(10, 10)), -1);
}

// Truncation turns everything between -1 and 0 into 0, so a point just outside the grid can still
// read as column or row 0. The result of pointToIso alone doesn't prove that a point is on the
// grid.
TEST_F(GridTest, PointToIsoTruncatesTowardZero) {
    // Left of the origin: a = -1.5, b = 0.5, so (b + a) / 2 = -0.5 gives column 0, not -1.
    const engine::Vec2 iso = city->pointToIso(engine::Vec2(1408 - 48, 12));
    EXPECT_EQ(iso.x, 0);
    EXPECT_EQ(iso.y, 1);
}

TEST_F(GridTest, DirectionsFollowTheSignsOfTheDifferences) {
    // The codes 1 to 8 go round the cell in order, starting at (1, 1). Lengths don't count: (7,
    // -3) has the signs of (1, -1) and gives 3 as well. The same cell gives 1, so that code
    // doesn't prove there is any way to go.
    const struct {
        int dx, dy, dir;
    } cases[] = {
        {1, 1, 1}, {1, 0, 2}, {1, -1, 3}, {0, -1, 4}, {-1, -1, 5}, {-1, 0, 6},  {-1, 1, 7},
        {0, 1, 8}, {0, 0, 1}, {7, -3, 3}, {-9, 0, 6}, {0, 20, 8},  {-2, 13, 7},
    };
    const int from = cell(20, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(city->getDirToCell(from, cell(20 + c.dx, 20 + c.dy)), c.dir);
    }
}

TEST_F(GridTest, OptimizePathKeepsOnlyWhereTheWayTurns) {
    struct Case {
        const char* name;
        std::vector<int> path;
        std::vector<int> kept;
    };
    // An inner point goes when the steps into and out of it point the same way; both ends stay. In
    // the turn case the cell (1, 0) has the step (1, 0) on both sides and goes, while (2, 0) has
    // (1, 0) before it and (0, 1) after it and stays. Slope alone isn't enough: the way back along
    // a row has dy 0 on both sides too, yet its turn is kept. A repeated cell makes a step of (0,
    // 0), which has no direction, so it stays.
    const Case cases[] = {
        {"a diagonal of five cells",
         {cell(1, 1), cell(2, 2), cell(3, 3), cell(4, 4), cell(5, 5)},
         {cell(1, 1), cell(5, 5)}},
        {"along a row (dy 0 on both sides)",
         {cell(1, 4), cell(2, 4), cell(3, 4), cell(4, 4)},
         {cell(1, 4), cell(4, 4)}},
        {"along a column", {cell(4, 1), cell(4, 2), cell(4, 3)}, {cell(4, 1), cell(4, 3)}},
        {"a turn from a row into a column",
         {cell(0, 0), cell(1, 0), cell(2, 0), cell(2, 1), cell(2, 2)},
         {cell(0, 0), cell(2, 0), cell(2, 2)}},
        {"a row then back along it keeps the turn",
         {cell(1, 0), cell(2, 0), cell(1, 0)},
         {cell(1, 0), cell(2, 0), cell(1, 0)}},
        {"equal slopes of two", {cell(0, 0), cell(2, 1), cell(4, 2)}, {cell(0, 0), cell(4, 2)}},
        {"a repeated cell is kept", {cell(1, 0), cell(1, 0), cell(2, 0)}, {cell(1, 0), cell(1, 0), cell(2, 0)}},
        {"two points are copied", {cell(3, 3), cell(4, 4)}, {cell(3, 3), cell(4, 4)}},
        {"one point", {cell(3, 3)}, {cell(3, 3)}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(city->optimizePath(c.path), c.kept);
    }
}

// ---- the battle grid ---------------------------------------------------------------------------

TEST_F(GridTest, ABuildingBlocksItsInnerCellsAndRaisesItsRing) {
    // A 6 x 6 footprint at (30, 30) with margin 1 and a ring of 3.
    battle->setBuilding(30, 30, 6, 6, BaseMap::CANT_MOVE, 1, 7, 3);
    // The footprint runs from 30 to 35. The margin leaves 31 to 34 blocked, while the outline at
    // 30 and 35 gets type 1 but still carries the id. The ring covers 27 to 29 and 36 to 38, also
    // with type 1 but with id -1, so it takes the id to tell outline from ring.
    const struct {
        const char* name;
        int x, y;
        int type, id;
    } cases[] = {
        {"inner corner", 31, 31, 3, 7},       {"inner far corner", 34, 34, 3, 7},
        {"outline side", 30, 32, 1, 7},       {"outline corner", 30, 30, 1, 7},
        {"outline far corner", 35, 35, 1, 7}, {"ring next to the outline", 29, 32, 1, -1},
        {"ring's outer cell", 27, 27, 1, -1}, {"ring's far outer cell", 38, 38, 1, -1},
        {"beyond the ring", 26, 32, 0, -1},   {"beyond the far ring", 39, 32, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(battle->getIsoType(c.x, c.y), c.type);
        const AStarNode* node = battle->getIsoNode(c.x, c.y);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->type, c.type) << "the node keeps the cell's type";
        EXPECT_EQ(node->buildingId, c.id);
    }
}

TEST_F(GridTest, ARingNeverLowersACellAndAWallKeepsItsRing) {
    battle->setWall(20, 20, 3, 3, BaseMap::IS_WALL, 4);
    EXPECT_EQ(battle->getIsoType(21, 21), BaseMap::IS_WALL);
    EXPECT_EQ(battle->getIsoType(17, 21), BaseMap::CAN_MOVE) << "three cells of ring";
    EXPECT_EQ(battle->getIsoType(16, 21), BaseMap::CAN_DROP);
    EXPECT_EQ(battle->getIsoType(25, 25), BaseMap::CAN_MOVE);
    EXPECT_EQ(battle->getIsoType(26, 25), BaseMap::CAN_DROP);
    ASSERT_NE(battle->getIsoNode(22, 22), nullptr);
    EXPECT_EQ(battle->getIsoNode(22, 22)->buildingId, 4);
    EXPECT_EQ(battle->getIsoNode(23, 22)->buildingId, -1);
    // A building whose ring runs over the wall leaves it a wall.
    battle->setBuilding(24, 20, 3, 3, BaseMap::CANT_MOVE, 1, 5, 3);
    // The footprint starts at x 24, so its ring of 3 reaches back to x 21, over the wall's columns
    // 21 and 22. A ring raises cells to CAN_MOVE, which is 1, and the wall already stands higher
    // at 2. With a margin of 1 the 3 x 3 footprint has a single blocked cell, its middle (25, 21).
    EXPECT_EQ(battle->getIsoType(22, 21), BaseMap::IS_WALL);
    EXPECT_EQ(battle->getIsoType(21, 21), BaseMap::IS_WALL);
    EXPECT_EQ(battle->getIsoType(25, 21), BaseMap::CANT_MOVE);
}

TEST_F(GridTest, TheBoundOfASquareIsTheEdgeFacingTheAttacker) {
    const int centre = cell(50, 50, 132);
    struct Case {
        const char* name;
        int fromX, fromY;
        // The expected edge: a column (fixed x) or a row (fixed y).
        bool column;
        int fixed;
    };
    // The square runs from 48 to 52 both ways. Equal differences don't all end alike: from (45,
    // 45) the answer is the row 48, but standing on the centre gives the column 52.
    const Case cases[] = {
        {"standing on the centre", 50, 50, true, 52},
        {"from the left", 40, 50, true, 48},
        {"from the right", 60, 50, true, 52},
        {"from above", 50, 40, false, 48},
        {"from below", 50, 60, false, 52},
        {"from up-left, dx - dy = 0", 45, 45, false, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> expected;
        for (int k = -2; k <= 2; ++k)
            expected.push_back(c.column ? cell(c.fixed, 50 + k, 132) : cell(50 + k, c.fixed, 132));
        // Vectors compare in order, so the edge has to come back from its low end to its high end,
        // not just hold the right five cells.
        EXPECT_EQ(battle->getCellBoundInRange(cell(c.fromX, c.fromY, 132), centre, 2, true), expected);
    }
    const std::vector<int> square = battle->getCellBoundInRange(cell(10, 10, 132), centre, 2, false);
    ASSERT_EQ(square.size(), 25u);
    EXPECT_EQ(square.front(), cell(48, 48, 132));
    EXPECT_EQ(square[1], cell(49, 48, 132)) << "row by row";
    EXPECT_EQ(square.back(), cell(52, 52, 132));
    // Off the grid the cells are left out; nothing left gives the centre.
    EXPECT_EQ(battle->getCellBoundInRange(0, 0, 2, true),
              (std::vector<int>{cell(2, 0, 132), cell(2, 1, 132), cell(2, 2, 132)}));
    // Standing on the centre picks the column to the right, here x 132, one past the last. All
    // three of its cells drop out, which is how the result comes down to the centre.
    const int corner = cell(131, 131, 132);
    EXPECT_EQ(battle->getCellBoundInRange(corner, corner, 1, true), std::vector<int>{corner});
}

// ---- the range grid ----------------------------------------------------------------------------

TEST_F(GridTest, ViewRangeCodesFollowTheNeighbours) {
    struct Case {
        const char* name;
        bool self, up, down, left, right;
        int code;
    };
    // The codes go round the outline: 1 to 3 along the upper side from left to right, 4 on the
    // right, 5 to 7 along the lower side from right to left, 8 on the left. A cell with several
    // free sides still gets one code: free on all four it is 1, free on left and right it is 4.
    // Both a free cell and one inside the zone give 0.
    const Case cases[] = {
        {"free cell", false, true, true, true, true, 0},
        {"alone", true, false, false, false, false, 1},
        {"up free, left free", true, false, true, false, true, 1},
        {"up free, left and right covered", true, false, false, true, true, 2},
        {"up free, left covered, right free", true, false, true, true, false, 3},
        {"up and down covered, right free", true, true, true, false, false, 4},
        {"up and down covered, right free, left covered", true, true, true, true, false, 4},
        {"up and down covered, right covered, left free", true, true, true, false, true, 8},
        {"inside the zone", true, true, true, true, true, 0},
        {"up covered, down free, left free", true, true, false, false, true, 7},
        {"up covered, down free, left and right covered", true, true, false, true, true, 6},
        {"up covered, down free, left covered, right free", true, true, false, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        range->clearMap();
        const int x = 10, y = 10;
        // The cell gets 2 and its neighbours 1, so covered has to mean a count above 0, not one
        // fixed value.
        range->setIsoType(x, y, c.self ? 2 : 0);
        range->setIsoType(x, y - 1, c.up ? 1 : 0);
        range->setIsoType(x, y + 1, c.down ? 1 : 0);
        range->setIsoType(x - 1, y, c.left ? 1 : 0);
        range->setIsoType(x + 1, y, c.right ? 1 : 0);
        EXPECT_EQ(range->getViewRange(x, y), c.code);
    }
}

TEST_F(GridTest, TheZoneShowsForTwoHundredAndFortyFramesThenHides) {
    range->setIsoType(10, 10, 2);
    EXPECT_EQ(range->getViewCounter(), RangeMap::kHidden);
    range->showViewRange();
    EXPECT_TRUE(log->contains("Show view range"));
    EXPECT_EQ(range->getViewCounter(), 0);
    EXPECT_EQ(range->getViewRangeSegments().size(), 4u) << "a lone cell: its four sides";
    for (int i = 0; i < 239; ++i) range->loop();
    EXPECT_EQ(range->getViewCounter(), 239);
    EXPECT_FALSE(range->getViewRangeSegments().empty());
    EXPECT_FALSE(log->contains("Hide view range"));
    range->loop();
    // The 240th call hides the zone and takes the counter from 239 to 241, passing over 240.
    EXPECT_EQ(range->getViewCounter(), 241);
    EXPECT_TRUE(range->getViewRangeSegments().empty());
    EXPECT_EQ(log->count("Hide view range"), 1);
    range->loop();
    EXPECT_EQ(range->getViewCounter(), 241) << "a hidden zone stays hidden";
    EXPECT_EQ(log->count("Hide view range"), 1);
}

TEST_F(GridTest, TheZoneIsOutlinedOnlyAlongFreeCellsInTheColourOfThePlace) {
    // A 2 x 2 block: eight outer sides, none between its cells.
    for (int x = 10; x < 12; ++x)
        for (int y = 20; y < 22; ++y) range->setIsoType(x, y, 2);
    const struct {
        int state;
        float r, g, b;
    } places[] = {{0, 0.878f, 0.878f, 0.878f}, {2, 0.878f, 0.878f, 0.878f}, {1, 1.0f, 0.0f, 0.251f}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.state);
        GameDataMgr::gameState = p.state;
        range->showViewRange();
        // Four cells have 16 sides, and 8 of them face another cell of the block. The count is
        // still 8 on the second and third pass, so showViewRange has to start its list anew
        // instead of adding to it.
        EXPECT_EQ(range->getViewRangeSegments().size(), 8u);
        const engine::Color4F colour = range->getViewRangeColor();
        EXPECT_FLOAT_EQ(colour.r, p.r);
        EXPECT_FLOAT_EQ(colour.g, p.g);
        EXPECT_FLOAT_EQ(colour.b, p.b);
        EXPECT_FLOAT_EQ(colour.a, 0.2f);
    }
    // The top side of (10, 20) runs between its top and right corners.
    const RangeMap::Segment& first = range->getViewRangeSegments().front();
    EXPECT_EQ(first.first, range->isoToPoint(10, 20));
    EXPECT_EQ(first.second, range->isoToPoint(11, 20));
    // Without the show flag nothing is drawn.
    range->hideViewRange();
    range->setActive(false);
    log->clear();
    range->showViewRange();
    EXPECT_TRUE(range->getViewRangeSegments().empty());
    EXPECT_FALSE(log->contains("Show view range"));
}

TEST_F(GridTest, RangeCountsAddUpAndTrapsCountNothing) {
    // The walls touch, so each lies in the other's ring. A wall's own cell counts 16 and the
    // neighbour's ring adds 1, which makes 17 at (10, 10). (10, 9) is in both rings and gets 2;
    // (9, 10) is out of reach of the wall at x 11 and gets 1.
    range->setBuilding(10, 10, 1, 1, 1, "WAL_1", 3, true, true);
    range->setBuilding(11, 10, 1, 1, 1, "WAL_1", 4, true, true);
    range->setBuilding(20, 20, 2, 2, 1, "BAR_1", 5, true, true);
    range->setBuilding(30, 30, 2, 2, 1, "TRA_1", 6, false, false);
    const struct {
        const char* name;
        int x, y, count;
    } cases[] = {
        {"wall with a wall's ring on it", 10, 10, 17},
        {"ring of both walls", 10, 9, 2},
        {"ring of one wall", 9, 10, 1},
        {"building footprint", 20, 20, 2},
        {"building ring", 22, 21, 1},
        {"building ring corner", 19, 19, 1},
        {"trap", 30, 30, 0},
        {"around the trap", 29, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(range->getIsoType(c.x, c.y), c.count);
    }
    ASSERT_NE(range->getIsoNode(20, 20), nullptr);
    EXPECT_EQ(range->getIsoNode(20, 20)->buildingId, 5);
    EXPECT_EQ(range->getIsoNode(20, 20)->type, 2);
    EXPECT_EQ(range->getIsoNode(22, 21)->buildingId, -1) << "the ring carries no id";
    EXPECT_EQ(range->getViewCounter(), RangeMap::kHidden) << "noShow";
    // Unlike the earlier trap, this one passes true for both flags. The counter starts, though the
    // cells on and around it stay at 0.
    range->setBuilding(40, 40, 1, 1, 1, "TRA_1", 8, true, true);
    EXPECT_EQ(range->getViewCounter(), 0) << "a trap with a ring shows the zone again, noShow or not";
    EXPECT_EQ(range->getIsoType(40, 40), 0);
    EXPECT_EQ(range->getIsoType(39, 40), 0);
}

} // namespace
