// The map manager keeps the three grids in step with a small city: what each kind of object
// writes into the city, battle and range grids, what removing it gives back, the placement test,
// the map geometry it reads, the maps it makes, and the range pictures shown while aiming.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/PathFinding/AStarNode.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"
#include "engine/base/Director.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/PictureBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::addObject;

// The singleton is looked up at each call and no pointer to it is kept, because one test destroys
// the manager midway and a stored pointer would dangle from then on.
MapMgr* maps() { return MapMgr::getInstance(); }

// Cell numbers in these tests follow from the grid sizes: the city and range grids are 44 cells
// wide and the battle grid is 132, so one city cell is a block of 3 x 3 battle cells. City cell
// (5, 5), for example, covers battle cells 15 to 17 on both axes.
class GridMapMgrTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The geometry is read before the maps are made because map sizes derive from it: the
        // battle map's half width is later checked against a third of MapMgr::MaxHalfWidth.
        maps()->getMapConfig();
        maps()->initMap();
        // These three pointers are borrowed from the manager. They stay good through clearMap and
        // a repeated initMap, but a test that destroys the manager must take its own references
        // first.
        city = maps()->getCityMap();
        battle = maps()->getBattleMap();
        range = maps()->getRangeMap();
    }
    // Position and size have to be set before updateMapLogic, which writes the footprint they
    // describe. The object is returned even when the manager refuses the place, so a caller that
    // cares must look at the grids.
    template <class T> T* place(int id, const char* code, int x, int y, int w, int h) {
        T* object = addObject<T>(id, code);
        object->posX = x;
        object->posY = y;
        object->width = w;
        object->height = h;
        maps()->updateMapLogic(object, id);
        return object;
    }
    // The fixture city, each kind apart from the others (no rings touch).
    void placeCity() {
        // The ids matter as well as the places: later tests fetch these objects again through
        // getBuilding with the same numbers. Rings are one city cell wide, so the hall on cells 5
        // to 8 reaches 4 to 9 and stays clear of the camp, whose ring starts at 13.
        place<MapObject>(1, "TOW_1", 5, 5, 4, 4);
        place<MapObject>(2, "AMC_1", 14, 5, 5, 5);
        place<MapObject>(7, "OBS_1", 14, 14, 2, 2);
        place<MapObject>(8, "ROS_1", 20, 14, 1, 1);
        place<MapObject>(9, "TRA_1", 26, 14, 1, 1);
        place<MapObject>(10, "DEF_8", 30, 14, 2, 2);
        place<MapObject>(11, "BAR_1", 26, 5, 3, 3);
    }
    // Makes a building of the battle kind without touching any grid; the test itself hands it to
    // updateBatteMapLogic. Unlike the objects from place(), it carries its position as one packed
    // cell number.
    BuildingObject* battleBuilding(const char* code, int x, int y, int w, int h) {
        auto* b = new BuildingObject();
        owned.emplace_back(b);
        // The new object starts with one reference and the list has just added a second. Dropping
        // the first leaves the list as the only owner on the test's side; releasing before the
        // list held it would delete the object.
        b->release();
        b->typeCode = code;
        // Cells are packed row by row over the city's width of 44, so (14, 5) becomes 14 + 5 * 44
        // = 234.
        b->cell = x + y * 44;
        b->width = w;
        b->height = h;
        return b;
    }
    CityMap* city = nullptr;
    BattleMap* battle = nullptr;
    RangeMap* range = nullptr;
    // Keeps the battle buildings alive to the end of the test, since the grids are asked for them
    // by raw pointer. As a fixture member it is destroyed only after TearDown has run.
    std::vector<engine::RefPtr<BuildingObject>> owned;
};

// ---- placing -----------------------------------------------------------------------------------

TEST_F(GridMapMgrTest, EachKindStandsOnTheGridsItBelongsTo) {
    placeCity();
    struct Case {
        const char* name;
        int id;
        int cityType;
        bool onBattle;
        int inset;     // battle cells inside the footprint still walkable
        bool ring;     // battle cells raised around it
        int rangeCell; // the range count on its footprint
        int rangeRing; // and just outside it
    };
    // A footprint counts 2 on the range grid and its ring 1, while obstacles, traps and the hidden
    // tesla add nothing there. The last two also leave the battle grid untouched, so their inset
    // and ring columns are not read.
    const Case cases[] = {
        {"town hall", 1, BaseMap::IS_HOUSE, true, 1, true, 2, 1},
        {"army camp", 2, BaseMap::IS_HOUSE, true, 5, true, 2, 1},
        {"obstacle", 7, BaseMap::OBSTACLE, true, 1, false, 0, 0},
        {"rose", 8, BaseMap::OBSTACLE, true, 1, false, 0, 0},
        {"trap", 9, BaseMap::IS_HOUSE, false, 0, false, 0, 0},
        {"hidden tesla", 10, BaseMap::IS_HOUSE, false, 0, false, 0, 0},
        {"barrack", 11, BaseMap::IS_HOUSE, true, 1, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapObject* o = GameDataMgr::getInstance()->getBuilding(c.id);
        ASSERT_NE(o, nullptr);
        // The offset to the last footprint cell is one less than the width: the 4 wide hall at 5
        // ends at 8, and cell 9 must still be buildable because the city grid gets no ring.
        const int x = o->posX, y = o->posY, far = o->width - 1;
        EXPECT_EQ(city->getIsoType(x, y), c.cityType);
        EXPECT_EQ(city->getIsoType(x + far, y + far), c.cityType);
        EXPECT_EQ(city->getIsoType(x + far + 1, y), BaseMap::CAN_BUILD);
        EXPECT_EQ(city->getIsoObj(x + far, y + far), o);
        // For the hall at (5, 5) this gives 15. Battle cell 16 is blocked, 15 is the walkable
        // outline, 12 to 14 are the ring, and 11 is droppable again.
        const int bx = 3 * x, by = 3 * y;
        if (c.onBattle) {
            EXPECT_EQ(battle->getIsoType(bx + c.inset, by + c.inset), BaseMap::CANT_MOVE) << "inner";
            EXPECT_EQ(battle->getIsoType(bx + c.inset - 1, by + c.inset), BaseMap::CAN_MOVE) << "outline";
            EXPECT_EQ(battle->getIsoType(bx, by), BaseMap::CAN_MOVE) << "corner";
            EXPECT_EQ(battle->getIsoType(bx - 1, by), c.ring ? BaseMap::CAN_MOVE : BaseMap::CAN_DROP) << "ring";
            EXPECT_EQ(battle->getIsoType(bx - 3, by), c.ring ? BaseMap::CAN_MOVE : BaseMap::CAN_DROP) << "ring end";
            EXPECT_EQ(battle->getIsoType(bx - 4, by), BaseMap::CAN_DROP) << "beyond";
        } else {
            // Walks one battle row from a full ring's width before the footprint to the same
            // distance past it. For the 1 x 1 trap at x 26 that is cells 75 to 83, and a single
            // changed cell fails the test.
            for (int i = -3; i < 3 * o->width + 3; ++i)
                EXPECT_EQ(battle->getIsoType(bx + i, by + 1), BaseMap::CAN_DROP) << i;
        }
        // The range grid shares the city's coordinates, so nothing is multiplied by three here.
        EXPECT_EQ(range->getIsoType(x, y), c.rangeCell);
        EXPECT_EQ(range->getIsoType(x - 1, y), c.rangeRing);
    }
    // The camp keeps five walkable battle cells inside each of its sides in the own city.
    EXPECT_EQ(battle->getIsoType(3 * 14 + 4, 3 * 5 + 7), BaseMap::CAN_MOVE);
    EXPECT_EQ(battle->getIsoType(3 * 14 + 5, 3 * 5 + 7), BaseMap::CANT_MOVE);
}

TEST_F(GridMapMgrTest, AnObjectOnATakenCellIsNotPlaced) {
    MapObject* hall = place<MapObject>(1, "TOW_1", 5, 5, 4, 4);
    // The barrack would cover 8 to 10 on both axes and shares just the one cell (8, 8) with the
    // hall. One taken cell is enough to refuse the whole footprint.
    MapObject* late = place<MapObject>(2, "BAR_1", 8, 8, 3, 3);
    EXPECT_EQ(city->getIsoObj(8, 8), hall);
    EXPECT_EQ(city->getIsoType(9, 9), BaseMap::CAN_BUILD) << "nothing of it was written";
    // Cell (10, 10) is used because the hall's own ring ends at 9. On (9, 9) the count would be 1
    // from the hall, and a stray write would be harder to tell apart.
    EXPECT_EQ(range->getIsoType(10, 10), 0);
    // Removal must notice that this object never got its cells. If it simply undid a footprint at
    // (8, 8), it would free a cell of the hall and lower the hall's count of 2.
    maps()->unSetBuilding(late);
    EXPECT_EQ(city->getIsoType(8, 8), BaseMap::IS_HOUSE) << "removing it leaves the hall's cells";
    EXPECT_EQ(range->getIsoType(8, 8), 2);
}

TEST_F(GridMapMgrTest, WallsCountSixteenTheirRingsAddUpAndTheyJoin) {
    Wall* w1 = place<Wall>(3, "WAL_1", 5, 14, 1, 1);
    Wall* w2 = place<Wall>(4, "WAL_1", 6, 14, 1, 1);
    Wall* w3 = place<Wall>(5, "WAL_1", 7, 14, 1, 1);
    // This wall stands below the first one and makes the group an L, so the corner wall has a
    // neighbour along both axes.
    Wall* w4 = place<Wall>(6, "WAL_1", 5, 15, 1, 1);
    EXPECT_EQ(city->getIsoType(6, 14), BaseMap::IS_WALL);
    // A wall's own cell counts 16 and each neighbouring ring adds 1. Cell (7, 14) is 16 + 1 = 17
    // from the wall at (6, 14). Cell (6, 13) lies in the rings of the walls at x 5, 6 and 7, which
    // gives 3, while the ring of the wall at (5, 15) starts one row lower.
    const struct {
        const char* name;
        int x, y, count;
    } cells[] = {
        {"end wall with one neighbour's ring", 7, 14, 17},
        {"ring of the end wall only", 8, 14, 1},
        {"ring of three walls", 6, 13, 3},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(range->getIsoType(c.x, c.y), c.count);
    }
    // A wall has no walkable outline: all of its battle block, 15 to 17 by 42 to 44, stops
    // movement, unlike a building with its inset of 1. Its ring is still three battle cells wide,
    // 12 to 14.
    EXPECT_EQ(battle->getIsoType(15, 42), BaseMap::IS_WALL);
    EXPECT_EQ(battle->getIsoType(17, 44), BaseMap::IS_WALL);
    EXPECT_EQ(battle->getIsoType(12, 42), BaseMap::CAN_MOVE);
    EXPECT_EQ(battle->getIsoType(11, 42), BaseMap::CAN_DROP);
    // The value is a sum: 1 for a wall at +x and 2 for one at +y. The corner wall was placed
    // before its neighbours existed, so its 3 shows that later placements refresh it. Walls at -x
    // or -y do not count, which is why the last two have 0.
    EXPECT_EQ(w1->connectType, 3) << "joined along x and y";
    EXPECT_EQ(w2->connectType, 1);
    EXPECT_EQ(w3->connectType, 0);
    EXPECT_EQ(w4->connectType, 0);
    // A wall tells the walls before it (at -x and -y) to look again, only when asked to.
    w1->connectType = -1;
    // The -1 set above is a marker no real join yields, since joins run from 0 to 3. It survives
    // exactly as long as the neighbour is not refreshed.
    w2->updateConnectType(false);
    EXPECT_EQ(w1->connectType, -1);
    w2->updateConnectType(true);
    EXPECT_EQ(w1->connectType, 3);

    maps()->unSetBuilding(w2);
    EXPECT_EQ(w1->connectType, 2) << "the gap breaks the join along x";
    // The 16 of the removed wall and its own ring are gone, and the rings of the three remaining
    // walls all reach this cell, so 3 is left.
    EXPECT_EQ(range->getIsoType(6, 14), 3) << "the other walls' rings stay";
    // These nine cells are the battle block of the removed wall. They become walkable and not
    // droppable.
    for (int i = 18; i <= 20; ++i)
        for (int j = 42; j <= 44; ++j) EXPECT_EQ(battle->getIsoType(i, j), BaseMap::CAN_MOVE) << i << "," << j;
}

TEST_F(GridMapMgrTest, AWallRingCutsTheRangeMapsWayToABuilding) {
    place<MapObject>(7, "BAR_1", 20, 20, 3, 3);
    // The ends are given as battle cells packed over a width of 132, although the path is searched
    // on the 44 wide range grid. Dividing 63 by 3 gives city cell 21, the middle of the barrack on
    // 20 to 22.
    const int from = 15 + 15 * 132; // the battle cell of city cell (5, 5)
    const int to = 63 + 63 * 132;   // inside the barrack
    const int length = range->getLengthPathTo(from, to);
    ASSERT_GT(length, 0);
    EXPECT_LE(length, 16) << "about the diagonal from (5, 5) to the barrack's corner";
    // The limit is in battle cells while the length is in city cells, hence the factor 3, and an
    // allowance of twice BONUS_WALL is added to the limit. A length of 15 would need 45 with that
    // allowance; the next line is one short and must fail.
    EXPECT_TRUE(range->canPathTo(from, to, length * 3 - 2 * BaseMap::BONUS_WALL));
    EXPECT_FALSE(range->canPathTo(from, to, length * 3 - 2 * BaseMap::BONUS_WALL - 1));
    // The wall ids start well away from the barrack's 7, so that no wall takes its place in the
    // object list.
    int id = 100;
    // The edge of a 7 x 7 square takes 24 walls and leaves one free cell between them and the
    // barrack on every side.
    for (int x = 18; x <= 24; ++x)
        for (int y = 18; y <= 24; ++y)
            if (x == 18 || x == 24 || y == 18 || y == 24) place<Wall>(id++, "WAL_1", x, y, 1, 1);
    EXPECT_EQ(range->getLengthPathTo(from, to), 0) << "walls count 16, above the mode 15";
    // A length of 0 means there is no way, and no limit however large may turn that into a
    // reachable goal.
    EXPECT_FALSE(range->canPathTo(from, to, 100000));
    // A gap in the ring lets the way through again.
    maps()->unSetBuilding(city->getIsoObj(21, 18));
    EXPECT_GT(range->getLengthPathTo(from, to), 0);
}

TEST_F(GridMapMgrTest, TheBattleMapsWayLeavesOutTheStart) {
    // Packs a battle cell as the path search expects it, for example (10, 10) as 10 + 10 * 132 =
    // 1330.
    const auto at = [](int x, int y) { return x + y * 132; };
    // The list leaves out the start but does include the goal, so four steps to the right give
    // four entries.
    EXPECT_EQ(battle->pathTo(at(10, 10), at(14, 10), 1, true, false, false, 1),
              (std::vector<int>{at(11, 10), at(12, 10), at(13, 10), at(14, 10)}));
    // A goal shut in by blocked cells cannot be reached.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (i != 0 || j != 0) battle->setIsoType(50 + i, 50 + j, BaseMap::CANT_MOVE);
    // The goal cell itself was left free; only its eight neighbours are blocked. The empty list
    // therefore means no way in, and not a refused goal.
    EXPECT_TRUE(battle->pathTo(at(10, 10), at(50, 50), 1, true, false, false, 1).empty());
    EXPECT_FALSE(battle->pathTo(at(10, 10), at(50, 50), 3, true, false, false, 1).empty()) << "mode 3 flies over";
    // Cell numbers outside the grid give an empty path as well. The highest valid one is 132 * 132
    // - 1 = 17423, so the next test uses the first number past the end.
    EXPECT_TRUE(battle->pathTo(-1, at(5, 5), 1, true, false, false, 1).empty());
    EXPECT_TRUE(battle->pathTo(at(5, 5), 132 * 132, 1, true, false, false, 1).empty());
}

TEST_F(GridMapMgrTest, TheZoneIsDrawnOverTheCityInRedDuringABattle) {
    GameDataMgr::gameState = 1;
    // The size is cut to 1 x 1 so that footprint and ring make a small block whose outline
    // segments can be counted. No call to show the zone is needed here, since placing the object
    // is enough.
    place<MapObject>(11, "BAR_1", 26, 5, 1, 1);
    engine::Node* outline = range->getViewRangeNode();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getParent(), city);
    engine::DrawPrimitives::drawScene(city);
    const std::vector<engine::DrawnPrimitive> lines = outline->drawnPrimitives();
    // The footprint and its ring: a 3 x 3 block, three sides of three cells each way.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].kind, engine::DrawnPrimitive::Kind::Line);
    EXPECT_FLOAT_EQ(lines[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(lines[0].color.b, 0.251f);
    EXPECT_FLOAT_EQ(lines[0].color.a, 0.2f);
    // Its corners come from the city map's projection.
    EXPECT_EQ(lines[0].points.front(), city->isoToPoint(25, 4));
    range->hideViewRange();
    // The outline is made while the scene is drawn, so hiding only shows in the primitives after
    // another draw.
    engine::DrawPrimitives::drawScene(city);
    EXPECT_TRUE(outline->drawnPrimitives().empty());
}

// ---- removing ----------------------------------------------------------------------------------

TEST_F(GridMapMgrTest, RemovingFreesTheCellsButSharedRingsStayCovered) {
    // The left barrack ends at 28 and the right one starts at 30, so column 29 lies in both rings.
    // A ring is counted and not merely marked, which lets one building go without uncovering the
    // other's cells.
    MapObject* left = place<MapObject>(1, "BAR_1", 26, 5, 3, 3);
    MapObject* right = place<MapObject>(2, "BAR_2", 30, 5, 2, 2);
    EXPECT_EQ(range->getIsoType(29, 5), 2) << "both rings";
    maps()->unSetBuilding(right);
    EXPECT_EQ(range->getIsoType(29, 5), 1);
    EXPECT_EQ(range->getIsoType(30, 5), 0);
    EXPECT_EQ(city->getIsoType(30, 5), BaseMap::CAN_BUILD);
    EXPECT_EQ(city->getIsoObj(30, 5), nullptr);
    // Battle cell (91, 16) is the first blocked cell of the removed barrack, one in from its
    // corner at (90, 15). The other barrack's ring ends at 89, so the result is due to the removal
    // alone.
    EXPECT_EQ(battle->getIsoType(91, 16), BaseMap::CAN_MOVE) << "walkable, no longer blocked, never droppable";
    maps()->unSetBuilding(left);
    EXPECT_EQ(range->getIsoType(29, 5), 0);
    EXPECT_EQ(range->getIsoType(27, 6), 0);
}

TEST_F(GridMapMgrTest, ObstaclesAndTrapsLeaveTheRangeGridAlone) {
    placeCity();
    // These four kinds added nothing to the range grid when they were placed. Removal has to make
    // the same distinction by kind, because taking the usual counts away would push the cells
    // negative.
    for (int id : {7, 8, 9, 10}) {
        SCOPED_TRACE(id);
        MapObject* o = GameDataMgr::getInstance()->getBuilding(id);
        maps()->unSetBuilding(o);
        EXPECT_EQ(range->getIsoType(o->posX, o->posY), 0) << "never below zero";
        EXPECT_EQ(range->getIsoType(o->posX - 1, o->posY), 0);
        EXPECT_EQ(city->getIsoType(o->posX, o->posY), BaseMap::CAN_BUILD);
    }
    // A trap never touched the battle grid, so taking it away leaves it droppable.
    EXPECT_EQ(battle->getIsoType(3 * 26 + 1, 3 * 14 + 1), BaseMap::CAN_DROP);
}

TEST_F(GridMapMgrTest, InBattleACampBlocksAllButItsOuterRingAndADestroyedBuildingStaysWalkable) {
    BuildingObject* camp = battleBuilding("AMC_1", 14, 5, 5, 5);
    maps()->updateBatteMapLogic(camp, 2);
    // The same camp in the own city is walkable up to battle cell 46 and blocked from 47. In
    // battle the blocking already starts at 43, and only the outermost cells stay open.
    EXPECT_EQ(battle->getIsoType(3 * 14 + 1, 3 * 5 + 7), BaseMap::CANT_MOVE) << "inset 1 in battle";
    EXPECT_EQ(battle->getIsoType(3 * 14, 3 * 5 + 7), BaseMap::CAN_MOVE);
    EXPECT_EQ(city->getIsoType(14, 5), BaseMap::IS_HOUSE);
    EXPECT_EQ(city->getIsoBuildingObj(18, 9), camp);
    EXPECT_EQ(city->getIsoObj(18, 9), nullptr) << "battle buildings have their own cells";
    EXPECT_EQ(range->getIsoType(14, 5), 2);

    BuildingObject* tower = battleBuilding("DEF_1", 20, 25, 3, 3);
    maps()->updateBatteMapLogic(tower, 12);
    // The tower's battle block starts at (60, 75), so (61, 76) is its first blocked cell. Blocked
    // nodes carry the id passed to the update, and removal must set it back to -1.
    ASSERT_NE(battle->getIsoNode(61, 76), nullptr);
    EXPECT_EQ(battle->getIsoNode(61, 76)->buildingId, 12);
    maps()->unSetBuildingBattleMap(tower);
    // The bounds are the 9 battle cells of the footprint plus 3 of ring on both sides: 57 to 71
    // and 72 to 86.
    for (int i = 57; i < 72; ++i)
        for (int j = 72; j < 87; ++j)
            ASSERT_EQ(battle->getIsoType(i, j), BaseMap::CAN_MOVE) << i << "," << j << ": never CAN_DROP again";
    EXPECT_EQ(battle->getIsoNode(61, 76)->buildingId, -1);
    EXPECT_EQ(city->getIsoType(20, 25), BaseMap::CAN_BUILD);
    EXPECT_EQ(city->getIsoBuildingObj(20, 25), nullptr);
    EXPECT_EQ(range->getIsoType(20, 25), 0);
}

TEST_F(GridMapMgrTest, ClearingEmptiesEveryGridAndHidesTheZone) {
    placeCity();
    // The zone is shown first so that clearing has something to hide; the counter and the log line
    // below depend on it.
    range->showViewRange();
    maps()->clearMap();
    EXPECT_EQ(city->getIsoType(5, 5), 0);
    EXPECT_EQ(city->getIsoObj(5, 5), nullptr);
    EXPECT_EQ(battle->getIsoType(16, 16), 0);
    EXPECT_EQ(range->getIsoType(5, 5), 0);
    EXPECT_EQ(range->getViewCounter(), RangeMap::kHidden);
    EXPECT_TRUE(log->contains("Hide view range"));
}

// ---- the placement test ------------------------------------------------------------------------

TEST_F(GridMapMgrTest, APlaceIsValidInsideTheBorderOnFreeCells) {
    placeCity();
    // Valid cells run from 2 to 41, as the border takes two cells on each side of 44. A width of 3
    // from 39 ends at 41 and fits, while from 40 it ends at 42 and does not. Rings play no part:
    // (9, 5) lies in the hall's ring and may still be built on.
    const struct {
        const char* name;
        int x, y, w, h;
        bool valid;
    } cases[] = {
        {"first cells inside the border", 2, 2, 3, 3, true},
        {"on the border", 1, 2, 1, 1, false},
        {"over the far border", 40, 40, 3, 3, false},
        {"last cells inside the border", 39, 39, 3, 3, true},
        {"overlapping the town hall", 4, 4, 2, 2, false},
        {"touching the town hall", 9, 5, 1, 1, true},
        {"on a trap", 26, 14, 1, 1, false},
        {"on an obstacle", 15, 15, 1, 1, false},
        {"no footprint", 2, 2, 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(maps()->checkValidPos(c.x, c.y, c.w, c.h), c.valid);
    }
    // A coordinate off the grid yields a fixed 3 instead of a read outside the cells.
    EXPECT_EQ(city->getIsoType(-1, 5), 3);
}

// ---- geometry ----------------------------------------------------------------------------------

TEST_F(GridMapMgrTest, TheMapGeometryIsLoggedAsReadAndAsScaled) {
    useOwnResources();
    writeResource("Map.json", R"({"width": 2001, "height": 1001, "MaxOffsetX": 1000.5, "MaxOffsetY": 20,
        "MaxHalfWidth": 30, "MaxHalfHeight": 22, "scale": 0.5})");
    // SetUp has already read a geometry and logged it. Without this the list of lines below would
    // hold more than the two from this reading.
    log->clear();
    maps()->getMapConfig();
    const std::string read = "\twidth 2001, height 1001, MaxOffsetX 1000.500000, MaxOffsetY 20.000000, "
                             "MaxHalfWidth 30.000000, MaxHalfHeight 22.000000, scale 0.500000";
    // Width and height are whole numbers and lose the half: 2001 * 0.5 = 1000.5 becomes 1000, and
    // 1001 becomes 500. The offsets keep their fractions, and the scale itself is not scaled.
    const std::string scaled = "\twidth 1000, height 500, MaxOffsetX 500.250000, MaxOffsetY 10.000000, "
                               "MaxHalfWidth 15.000000, MaxHalfHeight 11.000000, scale 0.500000";
    const std::vector<std::string> lines = log->lines();
    std::vector<std::string> geometry;
    for (const std::string& line : lines)
        if (line.find("width ") != std::string::npos) geometry.push_back(line);
    EXPECT_EQ(geometry, (std::vector<std::string>{read, scaled}));
    EXPECT_EQ(MapMgr::width, 1000);
    EXPECT_DOUBLE_EQ(MapMgr::MaxHalfHeight, 11);

    // Without the file the geometry stays.
    writeResource("Map.json", "not json");
    log->clear();
    // A file that cannot be parsed is treated like a missing one. The old values must also not be
    // scaled again, which would make the width 500.
    maps()->getMapConfig();
    EXPECT_TRUE(log->contains("Map.json missing or not an object"));
    EXPECT_EQ(MapMgr::width, 1000);
}

TEST_F(GridMapMgrTest, TheBattleAndRangeMapsAreChildrenOfTheCityMap) {
    EXPECT_EQ(maps()->getCurrentMap(), city);
    EXPECT_EQ(battle->getParent(), city);
    EXPECT_EQ(battle->getZOrder(), 29999);
    EXPECT_FALSE(battle->isTouchEnabled());
    EXPECT_EQ(range->getParent(), city);
    EXPECT_EQ(range->getZOrder(), 10001);
    EXPECT_EQ(battle->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    EXPECT_EQ(city->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    // Width and border are three times the city's: 3 * 44 = 132, and a border of 2 city cells
    // becomes 6.
    EXPECT_EQ(battle->getWidth(), 132);
    EXPECT_EQ(battle->getBorder(), 6);
    EXPECT_DOUBLE_EQ(battle->getHalfWidth(), MapMgr::MaxHalfWidth / 3);
    EXPECT_EQ(range->getWidth(), 44);
    maps()->initMap();
    EXPECT_EQ(maps()->getBattleMap(), battle) << "made once";

    const float before = city->getScale();
    maps()->zoomInMap();
    EXPECT_NEAR(city->getScale(), before + 0.1f, 1e-5);
    maps()->zoomOutMap();
    EXPECT_NEAR(city->getScale(), before, 1e-5);
}

TEST_F(GridMapMgrTest, OnceTheGameScreenExistsTheCityMapGoesOntoItWithTheShadow) {
    EXPECT_EQ(city->getParent(), nullptr) << "no game screen yet";
    EXPECT_TRUE(log->contains("no game screen to show the city map on"));
    engine::TextureCache::getInstance();
    // The own resource folder and the picture have to be in place before initMap runs again, as
    // that is the call that loads the shadow.
    useOwnResources();
    writeResource("shadow.png", testing_support::pngBytes(8, 8));
    fr::Screen* screen = fr::Screen::create();
    fr::GuiMgr::shared()->addScreen(screen, MapMgr::kGameScreenId);
    // The run in SetUp had no screen to attach to. This second run keeps the existing maps and
    // only makes up for the part that was skipped.
    maps()->initMap();
    EXPECT_EQ(maps()->getCityMap(), city) << "the same map";
    EXPECT_EQ(city->getParent(), screen);
    const engine::Sprite* shadow = nullptr;
    // The shadow has no accessor, so it is found by type among the screen's children. With several
    // sprites the last one would win.
    for (engine::Node* child : screen->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) shadow = sprite;
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getSourceName(), "shadow.png");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    const std::size_t children = screen->getChildrenCount();
    maps()->initMap();
    EXPECT_EQ(screen->getChildrenCount(), children) << "a second run adds nothing";
}

TEST_F(GridMapMgrTest, ALayerShakesAndComesBack) {
    auto* scene = engine::Scene::create();
    // The layer must belong to a running scene, otherwise stepping the time would not advance its
    // actions.
    engine::Director::getInstance()->runWithScene(scene);
    auto* layer = engine::Node::create();
    scene->addChild(layer);
    layer->setPosition(engine::Vec2(10, 10));
    maps()->vibrateMap(layer, 2);
    // One shake moves the layer by 4 on both axes in 0.1 seconds and back in another 0.1. Two
    // shakes take 0.4 seconds, which the steps in this test add up to.
    step(0.1f);
    EXPECT_NEAR(layer->getPosition().x, 14, 1e-3);
    EXPECT_NEAR(layer->getPosition().y, 14, 1e-3);
    step(0.1f);
    EXPECT_NEAR(layer->getPosition().x, 10, 1e-3);
    EXPECT_GT(layer->numberOfRunningActions(), 0u) << "a second time to go";
    step(0.1f, 2);
    EXPECT_NEAR(layer->getPosition().x, 10, 1e-3);
    EXPECT_NEAR(layer->getPosition().y, 10, 1e-3);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
}

// ---- aiming ------------------------------------------------------------------------------------

TEST_F(GridMapMgrTest, TheSectorOfADirection) {
    // The offsets are taken from the point (100, 100), so 10, -10 asks about (110, 90). Directions
    // 1, 3, 5 and 7 accept +y, +x, -y and -x. The values 0 and 9 lie outside 1 to 8 and are given
    // the very point that direction 1 accepts, yet must refuse it.
    const struct {
        int dir;
        float x, y;
        bool inside;
    } cases[] = {
        {1, 0, 10, true},   {1, 0, -10, false}, {2, 10, 0, true},   {2, -10, 0, false}, {3, 10, 0, true},
        {3, -10, 0, false}, {4, 10, -10, true}, {4, -10, 0, false}, {5, 0, -10, true},  {5, 0, 10, false},
        {6, -10, 0, true},  {6, 10, 0, false},  {7, -10, 0, true},  {7, 10, 0, false},  {8, -10, 10, true},
        {8, 10, 0, false},  {0, 0, 10, false},  {9, 0, 10, false},
    };
    const engine::Vec2 from(100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(MapMgr::checkInDir(from, engine::Vec2(from.x + c.x, from.y + c.y), c.dir), c.inside);
    }
}

class RangePictures : public GridMapMgrTest {
protected:
    void SetUp() override {
        GridMapMgrTest::SetUp();
        engine::TextureCache::getInstance(); // pictures load with their sizes
        useOwnResources();
        writeResource("range.png", testing_support::pngBytes(100, 100));
        writeResource("range_safe.png", testing_support::pngBytes(50, 50));
        for (int i = 1; i <= 8; ++i)
            writeResource("rada/rada" + std::to_string(i) + ".png", testing_support::pngBytes(20, 20));
        // Comes last because the pictures are loaded inside this call; files written afterwards
        // would not be found by it.
        maps()->createAttackRange();
    }
};

TEST_F(RangePictures, TheCastRangeIsShownAtItsWidth) {
    engine::Sprite* outer = maps()->getAttackRangePicture();
    engine::Sprite* inner = maps()->getSafeRangePicture();
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(outer->getParent(), city);
    EXPECT_EQ(outer->getZOrder(), 100000);
    EXPECT_FALSE(outer->isVisible());
    EXPECT_FALSE(inner->isVisible());

    // Ranges are radii, so the scale is twice the range over the picture's width: 2 * 150 / 100 =
    // 3 for the outer picture and 2 * 40 / 50 = 1.6 for the inner one.
    maps()->showCastRange(engine::Vec2(300, 200), 150, 40);
    EXPECT_TRUE(outer->isVisible());
    EXPECT_FLOAT_EQ(outer->getScale(), 3.f);
    EXPECT_EQ(outer->getPosition(), engine::Vec2(300, 200));
    EXPECT_TRUE(inner->isVisible());
    EXPECT_FLOAT_EQ(inner->getScale(), 1.6f);
    // An opacity of 51 out of 255 is one fifth.
    EXPECT_EQ(inner->getOpacity(), 51);

    maps()->showCastRange(engine::Vec2(300, 200), 150, 0);
    EXPECT_TRUE(outer->isVisible());
    EXPECT_FALSE(inner->isVisible()) << "no safe range";
    maps()->hideCastRange();
    EXPECT_FALSE(outer->isVisible());
}

TEST_F(RangePictures, TheAirSweeperSignPerDirection) {
    // Directions 1 to 4 have no picture of their own in use. They take the one numbered four
    // higher and flip it, so 3 shows rada7 mirrored along x, while 5 and 8 show theirs unflipped.
    const struct {
        int dir;
        const char* file;
        bool flipX, flipY;
    } cases[] = {
        {1, "rada/rada5.png", false, true}, {2, "rada/rada6.png", true, true},   {3, "rada/rada7.png", true, false},
        {4, "rada/rada8.png", true, true},  {5, "rada/rada5.png", false, false}, {8, "rada/rada8.png", false, false},
    };
    // Holding a reference keeps the replaced sign alive, so that its missing parent can be read in
    // the next round.
    engine::RefPtr<engine::Sprite> previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        maps()->showAttackRangeHasDir(engine::Vec2(50, 60), 30, c.dir);
        engine::Sprite* sign = maps()->getAirSweeperSign();
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->getSourceName(), c.file);
        EXPECT_EQ(sign->isFlipX(), c.flipX);
        EXPECT_EQ(sign->isFlipY(), c.flipY);
        EXPECT_TRUE(sign->isVisible());
        // The pictures are 20 wide, so a range of 30 gives 2 * 30 / 20 = 3.
        EXPECT_FLOAT_EQ(sign->getScale(), 3.f);
        EXPECT_EQ(sign->getParent(), city);
        EXPECT_EQ(sign->getZOrder(), 100000);
        if (previous) {
            EXPECT_EQ(previous->getParent(), nullptr) << "the old sign is replaced";
        }
        previous = sign;
    }
    maps()->hideCastRange();
    EXPECT_FALSE(maps()->getAirSweeperSign()->isVisible());
    log->clear();
    // Direction 0 has no picture file. The sign from the round before must not linger in that
    // case, so the accessor returns null and not the hidden old one.
    maps()->showAttackRangeHasDir(engine::Vec2(50, 60), 30, 0);
    EXPECT_TRUE(log->contains("no picture rada/rada0.png"));
    EXPECT_EQ(maps()->getAirSweeperSign(), nullptr);
}

TEST_F(RangePictures, EndingTheManagerTakesTheMapsAndPicturesAway) {
    maps()->showAttackRangeHasDir(engine::Vec2(1, 1), 10, 3);
    step(1.f / 60); // the pictures' and maps' autoreleases are done
    // The references are taken before the manager ends, since the objects could otherwise be gone
    // when they are checked. Because the city map survives through its own reference, the null
    // parents below show that the manager detached the children itself.
    engine::RefPtr<engine::Sprite> outer(maps()->getAttackRangePicture());
    engine::RefPtr<engine::Sprite> sign(maps()->getAirSweeperSign());
    engine::RefPtr<BattleMap> keptBattle(battle);
    engine::RefPtr<RangeMap> keptRange(range);
    engine::RefPtr<CityMap> keptCity(city);
    MapMgr::destroyInstance();
    EXPECT_EQ(outer->getParent(), nullptr);
    EXPECT_EQ(sign->getParent(), nullptr);
    EXPECT_EQ(keptBattle->getParent(), nullptr);
    EXPECT_EQ(keptRange->getParent(), nullptr);
    // A count of 1 proves that neither the manager nor a parent still holds the object. It is
    // exact only because the step above let the pending autoreleases run.
    for (engine::Ref* held : std::vector<engine::Ref*>{outer.get(), sign.get(), keptBattle.get(), keptCity.get()})
        EXPECT_EQ(held->retainCount(), 1u) << "only the test's own reference is left";
}

TEST_F(GridMapMgrTest, MissingRangePicturesAreLoggedAndSkipped) {
    useOwnResources();
    log->clear();
    maps()->createAttackRange();
    EXPECT_TRUE(log->contains("no picture range.png"));
    EXPECT_TRUE(log->contains("no picture range_safe.png"));
    EXPECT_EQ(maps()->getAttackRangePicture(), nullptr);
    // Nothing is expected of these two calls except that they return with both pictures null.
    maps()->showCastRange(engine::Vec2(1, 1), 10, 5);
    maps()->hideCastRange();
}

TEST_F(GridMapMgrTest, TheShadeIsAHalfDarkLayerOfTheSize) {
    // The reference keeps the layer alive for the checks, and the assertion after it stops the
    // test before a null layer is read.
    engine::RefPtr<engine::LayerColor> shade(createShadow(engine::Vec2(0, 1), engine::Size(300, 40)));
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->getContentSize(), engine::Size(300, 40));
    EXPECT_EQ(shade->getOpacity(), 180);
}

} // namespace
