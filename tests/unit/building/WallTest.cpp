// Walls on the city grid and rows of walls: the pictures that join neighbours, the runs a wall
// counts, the rows two taps or the select-line button make, turning a row and putting it back,
// upgrading one wall or a row (only the walls that can be, paid in gold or elixir), a wall from
// the shop that leads to the next one, and the server's refusals of the wall requests.
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/Fingers.h"
#include "support/ReplyFixtures.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

constexpr long long kNow = 1700000000;
constexpr int kHallLevel = 3;
constexpr int kHutId = 50;

// Four wall levels: the third needs town hall 3, the fourth town hall 5 and has no elixir price.
constexpr const char* kWalls = R"({"WAL_1": {
    "1": {"hitpoints": 300, "gold": 50, "townHallLevelRequired": 1, "width": 1, "height": 1},
    "2": {"hitpoints": 500, "gold": 1000, "elixir": 1000, "townHallLevelRequired": 2, "width": 1, "height": 1},
    "3": {"hitpoints": 800, "gold": 5000, "elixir": 4000, "townHallLevelRequired": 3, "width": 1, "height": 1},
    "4": {"hitpoints": 1200, "gold": 10000, "darkElixir": 7, "townHallLevelRequired": 5, "width": 1,
          "height": 1}}})";
constexpr const char* kCaps = R"({"WAL_1": 4, "TOW_1": 10})";
// Town hall 3 allows three walls.
constexpr const char* kTownHall = R"({"TOW_1": {"3": {"hitpoints": 1, "width": 4, "height": 4, "WAL_1": 3}}})";

// The test grid: 44 cells, the map 1760 x 880 points, a cell 40 x 20.
constexpr double kOriginX = 880;
constexpr double kHalfWidth = 20;
constexpr double kHalfHeight = 10;

class Walls : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        sent.clear();
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back({p.getCommandId(), std::string(p.getData(), static_cast<size_t>(p.getSize()))});
        };
        Utility::setCurTime(kNow);
        testing_support::useConfig({{"Wall.json", kWalls}, {"BuildCap.json", kCaps}, {"TownHall.json", kTownHall}});
        map = testing_support::stageCityMapOn(screen, 1760, 880, kOriginX, kHalfWidth, kHalfHeight);
        ASSERT_NE(map, nullptr);
        fingers = std::make_unique<testing_support::Fingers>(map);
        testing_support::giveCapacities(100000, 100000, 1000);
        data()->setMoney({{"gold", 50000}, {"elixir", 50000}, {"darkElixir", 100}, {"coin", 0}});
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        hall = testing_support::addObject<TownHallObject>(1, "TOW_1", 2, kHallLevel);
        hall->canShowInfo = false;
        hall->posX = hall->posY = 30;
        hut = testing_support::addObject<BuilderHutObject>(kHutId, "BDH_1");
        hut->canShowInfo = false;
        hut->posX = hut->posY = 36;
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        fingers.reset();
        DialogStage::TearDown();
    }

public:
    struct Sent {
        int command;
        std::string body;
    };
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static long long money(const char* key) { return data()->getMoney(key); }

    // The city of the town hall and the hut alone, on an empty grid.
    void freshCity() {
        hall->retain();
        hut->retain();
        testing_support::setCity({hall, hut});
        map->clearMap();
    }
    // A placed wall of the city, on the map and the grid.
    Wall* wallAt(int x, int y, int level = 1) {
        Wall* wall = testing_support::addObject<Wall>(nextId++, "WAL_1", 2, level);
        wall->canShowInfo = false;
        wall->posX = x;
        wall->posY = y;
        wall->loadConfigData();
        wall->addToCity();
        return wall;
    }
    // Walls along a line, from (x, y) by the step.
    std::vector<Wall*> line(int x, int y, int dx, int dy, int n, int level = 1) {
        std::vector<Wall*> walls;
        for (int i = 0; i < n; ++i) walls.push_back(wallAt(x + i * dx, y + i * dy, level));
        return walls;
    }
    static Cells cellsOf(const std::vector<Wall*>& walls) {
        Cells cells;
        for (const Wall* wall : walls) cells.emplace_back(wall->posX, wall->posY);
        return cells;
    }
    static std::string text(const wire_bytes::Body& body) {
        return std::string(body.bytes().begin(), body.bytes().end());
    }
    static int stage(const Wall* wall) { return wall->avatar ? wall->avatar->getDirection() : -1; }

    engine::Vec2 screenAt(int x, int y) const {
        return map->convertToWorldSpace(testing_support::cityPoint(*map, x + 0.5, y + 0.5));
    }
    void tapCell(int x, int y) {
        const engine::Vec2 p = screenAt(x, y);
        fingers->up(fingers->down(p.x, p.y), p.x, p.y);
        fingers->clear();
    }
    std::vector<Sent> sentOf(int command) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.command == command) out.push_back(s);
        return out;
    }
    bool resyncAsked() const {
        return !sentOf(player_cmd::GET_PLAYER_INFO).empty() && !sentOf(city_cmd::GET_BUILDING_INFO).empty();
    }
    // The selection as a row of walls; null when it is none.
    ListWall* selectedRow() const { return dynamic_cast<ListWall*>(map->getSelectedBuilding()); }

    CityMap* map = nullptr;
    TownHallObject* hall = nullptr;
    BuilderHutObject* hut = nullptr;
    testing_support::AnalyticsRecorder* analytics = nullptr;
    std::unique_ptr<testing_support::Fingers> fingers;
    std::vector<Sent> sent;
    int nextId = 100;
};

// ---- connections ----

// A wall joins the walls after it: stage 5 alone, 6 towards +x, 7 towards +y, 8 both ways; the
// one before it (at -x or -y) is told to join towards it.
TEST_F(Walls, TheWallsAfterAWallSetItsStage) {
    struct Case {
        const char* name;
        Cells neighbours;
        int connectType;
        int stage;
    };
    const Case cases[] = {
        {"alone", {}, 0, 5},
        {"a wall at +x", {{11, 10}}, 1, 6},
        {"a wall at +y", {{10, 11}}, 2, 7},
        {"walls at +x and +y", {{11, 10}, {10, 11}}, 3, 8},
        {"walls before it only", {{9, 10}, {10, 9}}, 0, 5},
        {"a wall across the corner", {{11, 11}}, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        Wall* wall = wallAt(10, 10);
        std::vector<Wall*> others;
        for (const Cell& at : c.neighbours) others.push_back(wallAt(at.first, at.second));
        EXPECT_EQ(wall->connectType, c.connectType);
        EXPECT_EQ(stage(wall), c.stage);
        for (Wall* other : others) {
            if (other->posX < 10 || other->posY < 10) {
                EXPECT_EQ(stage(other), other->posX < 10 ? 6 : 7) << "the wall before joins towards it";
            }
        }
    }
}

TEST_F(Walls, AConnectionTypeOutsideTheFourChangesNothing) {
    Wall* wall = wallAt(10, 10);
    wallAt(11, 10);
    for (int bad : {-1, 4, 9}) {
        SCOPED_TRACE(bad);
        wall->setConnect(bad);
        EXPECT_EQ(wall->connectType, 1);
        EXPECT_EQ(stage(wall), 6);
    }
}

TEST_F(Walls, RemovingAWallTellsTheWallsLeftOfAndAboveIt) {
    Wall* left = wallAt(9, 10);
    Wall* above = wallAt(10, 9);
    Wall* gone = wallAt(10, 10);
    ASSERT_EQ(left->connectType, 1);
    ASSERT_EQ(above->connectType, 2);
    MapMgr::getInstance()->unSetBuilding(gone);
    EXPECT_EQ(left->connectType, 0);
    EXPECT_EQ(above->connectType, 0);
    EXPECT_EQ(stage(left), 5);
    EXPECT_EQ(stage(above), 5);
}

// ---- runs and rows ----

// The run through the wall's own cell, both ways, stopping at the map's edge or another kind.
TEST_F(Walls, CountWallByCountsTheRunThroughTheWallsCell) {
    struct Case {
        const char* name;
        Cells walls;  // besides the counted wall at (10, 10)
        Cell barrack; // (0, 0): none
        int alongX, alongY;
        int rowStepX, rowStepY; // the line the select-line button takes
        int rowWalls;
    };
    const Case cases[] = {
        {"alone", {}, {0, 0}, 1, 1, 0, 1, 1},
        {"two each side along x", {{8, 10}, {9, 10}, {11, 10}, {12, 10}}, {0, 0}, 5, 1, 1, 0, 5},
        {"longer along y", {{10, 8}, {10, 9}, {10, 11}, {11, 10}}, {0, 0}, 2, 4, 0, 1, 4},
        {"a tie goes to y", {{9, 10}, {10, 11}}, {0, 0}, 2, 2, 0, 1, 2},
        {"a gap ends the run", {{11, 10}, {13, 10}, {14, 10}}, {0, 0}, 2, 1, 1, 0, 2},
        {"another kind ends the run", {{11, 10}, {13, 10}}, {12, 10}, 2, 1, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        Wall* wall = wallAt(10, 10);
        for (const Cell& at : c.walls) wallAt(at.first, at.second);
        if (c.barrack.first) map->setIsoType(c.barrack.first, c.barrack.second, BaseMap::IS_HOUSE);
        EXPECT_EQ(wall->countWallBy(1, 0), c.alongX);
        EXPECT_EQ(wall->countWallBy(0, 1), c.alongY);

        wall->selectLine(nullptr, 0);
        ListWall* row = selectedRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->stepX, c.rowStepX);
        EXPECT_EQ(row->stepY, c.rowStepY);
        EXPECT_EQ(row->rotationIndex, c.rowStepY != 0 ? 1 : 0);
        EXPECT_EQ(row->walls.size(), static_cast<size_t>(c.rowWalls));
        EXPECT_EQ(row->posX, 10);
        EXPECT_EQ(row->posY, 10);
        EXPECT_EQ(row->getMoveState(), 2);
        EXPECT_TRUE(row->isSelected());
        map->deselectBuilding();
    }
}

TEST_F(Walls, ARunStopsAtTheMapsEdge) {
    Wall* first = wallAt(0, 5);
    wallAt(1, 5);
    Wall* last = wallAt(43, 7);
    wallAt(42, 7);
    EXPECT_EQ(first->countWallBy(1, 0), 2);
    EXPECT_EQ(first->countWallBy(-1, 0), 2);
    EXPECT_EQ(last->countWallBy(1, 0), 2);
}

// A tap on a wall while another is selected, both in one line with walls all the way between:
// the row of them, from the lower corner.
TEST_F(Walls, TwoTapsMakeARowOnlyWithWallsAllTheWay) {
    struct Case {
        const char* name;
        Cell first, second;
        Cell gap;     // a wall taken away; (0, 0): none
        int rowWalls; // 0: the second wall alone
        int rowX, rowY, stepX, stepY;
        Cells cells;
    };
    const Case cases[] = {
        {"along x", {10, 10}, {13, 10}, {0, 0}, 4, 10, 10, 1, 0, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        {"along x, backwards", {13, 10}, {11, 10}, {0, 0}, 3, 11, 10, 1, 0, {{11, 10}, {12, 10}, {13, 10}}},
        {"along y", {10, 10}, {10, 13}, {0, 0}, 4, 10, 10, 0, 1, {{10, 10}, {10, 11}, {10, 12}, {10, 13}}},
        {"a gap between", {10, 10}, {13, 10}, {12, 10}, 0, 0, 0, 0, 0, {}},
        {"not in line", {10, 10}, {13, 13}, {0, 0}, 0, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        line(10, 10, 1, 0, 4);
        line(10, 11, 0, 1, 3);
        wallAt(13, 13);
        if (c.gap.first) {
            MapObject* gone = map->getIsoObj(c.gap.first, c.gap.second);
            MapMgr::getInstance()->unSetBuilding(gone);
            data()->removeBuilding(gone);
        }
        tapCell(c.first.first, c.first.second);
        ASSERT_NE(dynamic_cast<Wall*>(map->getSelectedBuilding()), nullptr);
        tapCell(c.second.first, c.second.second);
        ListWall* row = selectedRow();
        if (!c.rowWalls) {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(map->getSelectedBuilding(), map->getIsoObj(c.second.first, c.second.second));
            map->deselectBuilding();
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->walls.size(), static_cast<size_t>(c.rowWalls));
        EXPECT_EQ(row->posX, c.rowX);
        EXPECT_EQ(row->posY, c.rowY);
        EXPECT_EQ(row->stepX, c.stepX);
        EXPECT_EQ(row->stepY, c.stepY);
        EXPECT_EQ(cellsOf(row->walls), c.cells);
        for (Wall* wall : row->walls)
            EXPECT_EQ(map->getIsoType(wall->posX, wall->posY), BaseMap::CAN_BUILD) << "picked up off the grid";
        map->deselectBuilding();
        for (const Cell& at : c.cells) EXPECT_EQ(map->getIsoType(at.first, at.second), BaseMap::IS_WALL);
    }
}

TEST_F(Walls, ATapOnEmptyGroundBetweenTwoWallsMakesNoRow) {
    line(10, 10, 1, 0, 4);
    tapCell(10, 10);
    tapCell(20, 20);
    ASSERT_EQ(map->getSelectedBuilding(), nullptr);
    tapCell(13, 10);
    EXPECT_EQ(selectedRow(), nullptr) << "the first wall was put down by another tap";
    EXPECT_EQ(map->getSelectedBuilding(), map->getIsoObj(13, 10));
}

// A picked-up row shows one bar, the row's; its walls draw the row's line, the far end alone.
TEST_F(Walls, APickedUpRowDrawsItsLineAndHoldsTheBar) {
    const std::vector<Wall*> walls = line(10, 10, 1, 0, 3);
    Wall* neighbour = wallAt(9, 10);
    ASSERT_EQ(neighbour->connectType, 1);
    walls[1]->selectLine(nullptr, 0);
    ListWall* row = selectedRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->walls.size(), 4u) << "the neighbour is in the line too";
    map->deselectBuilding();
    walls[0]->changeToListWall();
    row = selectedRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->walls.size(), 1u);
    map->deselectBuilding();

    tapCell(10, 10);
    tapCell(12, 10);
    row = selectedRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ObjectDialog::getInstance()->getMapObject(), row);
    const std::vector<int> expected = {1, 1, 0};
    for (size_t i = 0; i < walls.size(); ++i) {
        EXPECT_EQ(walls[i]->connectType, expected[i]) << i;
        EXPECT_TRUE(walls[i]->isSelected());
        EXPECT_FALSE(walls[i]->nameLabel && walls[i]->nameLabel->isVisible()) << "one label, the bar's";
    }
    EXPECT_EQ(neighbour->connectType, 0) << "the wall it joined is lifted";
}

// ---- turning ----

// A quarter turn about the row's cell: the index goes round, the step turns, and the walls lie
// along the table's step (indices 0 and 2 along +x, 1 and 3 along -y) by their signed distance.
TEST_F(Walls, FourTurnsBringTheRowBack) {
    static_assert(ListWall::DIRECT_VECTOR[0][0] == 1 && ListWall::DIRECT_VECTOR[0][1] == 0, "");
    static_assert(ListWall::DIRECT_VECTOR[1][0] == 0 && ListWall::DIRECT_VECTOR[1][1] == -1, "");
    static_assert(ListWall::DIRECT_VECTOR[2][0] == 1 && ListWall::DIRECT_VECTOR[2][1] == 0, "");
    static_assert(ListWall::DIRECT_VECTOR[3][0] == 0 && ListWall::DIRECT_VECTOR[3][1] == -1, "");
    struct Turn {
        int index, stepX, stepY;
        Cells cells;
        std::vector<int> connections; // joined along the step, the wall of greatest x then y alone
    };
    struct Case {
        const char* name;
        Cell first, second;
        int startIndex;
        std::vector<Turn> turns;
    };
    const Case cases[] = {
        {"made along x",
         {20, 20},
         {22, 20},
         0,
         {{1, 0, 1, {{20, 20}, {20, 19}, {20, 18}}, {0, 2, 2}},
          {2, -1, 0, {{20, 20}, {19, 20}, {18, 20}}, {0, 1, 1}},
          {3, 0, -1, {{20, 20}, {20, 21}, {20, 22}}, {2, 2, 0}},
          {0, 1, 0, {{20, 20}, {21, 20}, {22, 20}}, {1, 1, 0}}}},
        {"made along y",
         {20, 20},
         {20, 22},
         1,
         {{2, -1, 0, {{20, 20}, {21, 20}, {22, 20}}, {1, 1, 0}},
          {3, 0, -1, {{20, 20}, {20, 19}, {20, 18}}, {0, 2, 2}},
          {0, 1, 0, {{20, 20}, {19, 20}, {18, 20}}, {0, 1, 1}},
          {1, 0, 1, {{20, 20}, {20, 21}, {20, 22}}, {2, 2, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        const int dx = c.second.first > c.first.first ? 1 : 0;
        line(c.first.first, c.first.second, dx, 1 - dx, 3);
        tapCell(c.first.first, c.first.second);
        tapCell(c.second.first, c.second.second);
        ListWall* row = selectedRow();
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->rotationIndex, c.startIndex);
        int n = 0;
        for (const Turn& t : c.turns) {
            SCOPED_TRACE(++n);
            row->rotate(nullptr, 0);
            EXPECT_EQ(row->rotationIndex, t.index);
            EXPECT_EQ(row->stepX, t.stepX);
            EXPECT_EQ(row->stepY, t.stepY);
            EXPECT_EQ(cellsOf(row->walls), t.cells);
            EXPECT_EQ(row->getMoveState(), 2);
            EXPECT_TRUE(map->isLastPositionValid());
            EXPECT_EQ(row->posX, c.first.first);
            EXPECT_EQ(row->posY, c.first.second);
            std::vector<int> connections;
            for (const Wall* wall : row->walls) connections.push_back(wall->connectType);
            EXPECT_EQ(connections, t.connections);
        }
        map->deselectBuilding();
    }
}

// A row turned onto a taken cell may not be put down there: put down, it goes back as it was.
TEST_F(Walls, ARowTurnedOntoABuildingGoesBackWhenPutDown) {
    const std::vector<Wall*> walls = line(20, 20, 1, 0, 3);
    map->setIsoType(20, 19, BaseMap::IS_HOUSE);
    tapCell(20, 20);
    tapCell(22, 20);
    ListWall* row = selectedRow();
    ASSERT_NE(row, nullptr);
    row->rotate(nullptr, 0);
    EXPECT_FALSE(map->isLastPositionValid());
    EXPECT_EQ(row->getMoveState(), 1);
    map->deselectBuilding();
    EXPECT_EQ(cellsOf(walls), (Cells{{20, 20}, {21, 20}, {22, 20}}));
    for (Wall* wall : walls) EXPECT_EQ(map->getIsoType(wall->posX, wall->posY), BaseMap::IS_WALL);
}

TEST_F(Walls, ResetPositionTurnsTheRowBackThenMovesIt) {
    struct Case {
        const char* name;
        int dx, dy;
        int turns;
        Cell to;
        Cells cells;
    };
    const Case cases[] = {
        {"along x, turned once, moved", 1, 0, 1, {5, 6}, {{5, 6}, {6, 6}, {7, 6}}},
        {"along x, turned three times", 1, 0, 3, {20, 20}, {{20, 20}, {21, 20}, {22, 20}}},
        {"along y, turned twice, moved", 0, 1, 2, {8, 9}, {{8, 9}, {8, 10}, {8, 11}}},
        {"along y, not turned", 0, 1, 0, {20, 21}, {{20, 21}, {20, 22}, {20, 23}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        line(20, 20, c.dx, c.dy, 3);
        tapCell(20, 20);
        tapCell(20 + 2 * c.dx, 20 + 2 * c.dy);
        ListWall* row = selectedRow();
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < c.turns; ++i) row->rotate(nullptr, 0);
        row->setPosition(30, 12);
        row->resetPosition(c.to.first, c.to.second);
        EXPECT_EQ(row->rotationIndex, c.dy != 0 ? 1 : 0);
        EXPECT_EQ(cellsOf(row->walls), c.cells);
        EXPECT_EQ(row->posX, c.to.first);
        EXPECT_EQ(row->posY, c.to.second);
        map->deselectBuilding();
    }
}

// ---- upgrades ----

// One wall: the next level's price in gold or elixir at once, no job to finish.
TEST_F(Walls, AWallUpgradesAtOnceInTheChosenResource) {
    struct Case {
        const char* name;
        bool withElixir;
        long long gold, elixir;
        int elixirByte;
    };
    const Case cases[] = {
        {"gold", false, 50000 - 1000, 50000, 0},
        {"elixir", true, 50000, 50000 - 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setMoney({{"gold", 50000}, {"elixir", 50000}, {"darkElixir", 100}, {"coin", 0}});
        sent.clear();
        Wall* wall = wallAt(10, 10 + nextId % 10);
        ASSERT_EQ(wall->costGold, 1000);
        ASSERT_EQ(wall->costElixir, 1000);
        ASSERT_EQ(wall->duration, 0);
        wall->payWithElixir = c.withElixir;
        wall->costDarkElixir = 3; // a dark-elixir part is paid beside either resource
        wall->upgrade();
        EXPECT_EQ(money("darkElixir"), 100 - 3);
        EXPECT_EQ(wall->level, 2);
        EXPECT_EQ(wall->state, MapObject::kStateNormal);
        EXPECT_EQ(wall->hitPoints, 500);
        EXPECT_EQ(wall->costGold, 5000) << "priced for the level after";
        EXPECT_EQ(money("gold"), c.gold);
        EXPECT_EQ(money("elixir"), c.elixir);
        const std::vector<Sent> upgrade = sentOf(city_cmd::UPGRADE_WALL);
        ASSERT_EQ(upgrade.size(), 1u);
        EXPECT_EQ(upgrade[0].body, text(wire_bytes::Body().intv(kHutId).shortv(1).intv(wall->id).byte(c.elixirByte)));
        EXPECT_TRUE(sentOf(city_cmd::FINISH).empty()) << "nothing to finish";
        EXPECT_EQ(data()->getFreeBuilder(), 0) << "no builder kept";
    }
}

TEST_F(Walls, UpgradeableOnlyBelowTheLastLevelWithTheTownHallItNeeds) {
    const struct {
        int level;
        int hall;
        bool upgradeable;
    } cases[] = {{1, 3, true}, {2, 3, true}, {2, 2, false}, {3, 3, false}, {3, 5, true}, {4, 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at town hall " + std::to_string(c.hall));
        hall->level = c.hall;
        Wall* wall = wallAt(5, 5 + c.level * 5 + c.hall % 3, c.level);
        EXPECT_EQ(wall->isUpgradeable(), c.upgradeable);
    }
}

// A row of levels 1, 4 (the last), 3 (needs town hall 5) and 2: only the first and the last
// walls are upgraded, listed in the request and paid for; the row's walls are told to the server
// where they stand, and the spending is reported.
TEST_F(Walls, ARowUpgradesOnlyTheWallsThatCanBe) {
    struct Case {
        const char* name;
        bool withElixir;
        long long gold, elixir, darkElixir;
        const char* event;
    };
    const Case cases[] = {
        {"gold", false, 50000 - 1000 - 5000, 50000, 100,
         "RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_USE|"
         "ACTION_UPGRADE_BUILDING|6000|AREA_TH_LEVEL_"},
        {"elixir", true, 50000, 50000 - 1000 - 4000, 100,
         "RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_USE|"
         "ACTION_UPGRADE_BUILDING|5000|AREA_TH_LEVEL_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        data()->setMoney({{"gold", 50000}, {"elixir", 50000}, {"darkElixir", 100}, {"coin", 0}});
        std::vector<Wall*> walls = {wallAt(10, 10, 1), wallAt(11, 10, 4), wallAt(12, 10, 3), wallAt(13, 10, 2)};
        tapCell(10, 10);
        tapCell(13, 10);
        ListWall* row = selectedRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getCostToUpgradeAll(), 1000 + 5000);
        EXPECT_EQ(row->costElixir, 1000 + 4000);
        EXPECT_EQ(row->costDarkElixir, 0);
        EXPECT_FALSE(row->canUpgradeByElixir()) << "the wall at its last level is priced at its own, without elixir";
        sent.clear();
        analytics->designEvents.clear();
        row->payWithElixir = c.withElixir;
        row->upgrade();

        EXPECT_EQ((std::vector<int>{walls[0]->level, walls[1]->level, walls[2]->level, walls[3]->level}),
                  (std::vector<int>{2, 4, 3, 3}));
        EXPECT_EQ(money("gold"), c.gold);
        EXPECT_EQ(money("elixir"), c.elixir);
        EXPECT_EQ(money("darkElixir"), c.darkElixir);
        const std::vector<Sent> upgrade = sentOf(city_cmd::UPGRADE_WALL);
        ASSERT_EQ(upgrade.size(), 1u);
        EXPECT_EQ(upgrade[0].body, text(wire_bytes::Body()
                                            .intv(kHutId)
                                            .shortv(2)
                                            .intv(walls[0]->id)
                                            .intv(walls[3]->id)
                                            .byte(c.withElixir ? 1 : 0)));
        const std::vector<Sent> moved = sentOf(city_cmd::MOVE_LIST_WALL);
        ASSERT_EQ(moved.size(), 1u);
        wire_bytes::Body where;
        where.shortv(4);
        for (const Wall* wall : walls) where.intv(wall->id).byte(wall->posX).byte(wall->posY);
        EXPECT_EQ(moved[0].body, text(where));
        EXPECT_TRUE(sentOf(city_cmd::FINISH).empty());
        EXPECT_EQ(analytics->designEvents, std::vector<std::string>{c.event});
        EXPECT_EQ(row->state, MapObject::kStateNormal);
        EXPECT_EQ(map->getSelectedBuilding(), row) << "still picked up";
        for (Wall* wall : walls) EXPECT_EQ(map->getIsoType(wall->posX, wall->posY), BaseMap::CAN_BUILD);
        map->deselectBuilding();
        for (Wall* wall : walls) EXPECT_EQ(map->getIsoType(wall->posX, wall->posY), BaseMap::IS_WALL);
    }
}

// The elixir choice is there only when every wall of the row has an elixir price.
TEST_F(Walls, ARowIsPaidInElixirOnlyWhenEveryWallHasAnElixirPrice) {
    const struct {
        const char* name;
        std::vector<int> levels;
        bool byElixir;
    } cases[] = {
        {"levels 1 and 2", {1, 2, 1}, true},
        {"one wall whose next level has no elixir price", {1, 3, 2}, false},
    };
    hall->level = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        for (size_t i = 0; i < c.levels.size(); ++i) wallAt(10 + static_cast<int>(i), 10, c.levels[i]);
        tapCell(10, 10);
        tapCell(9 + static_cast<int>(c.levels.size()), 10);
        ListWall* row = selectedRow();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->canUpgradeByElixir(), c.byElixir);
        bool elixirButton = false;
        for (const fr::Button* button : ObjectDialog::getInstance()->getButtons())
            elixirButton = elixirButton || button->getTag() == ObjectDialog::kTagElixirUpgrade;
        EXPECT_EQ(elixirButton, c.byElixir);
        map->deselectBuilding();
    }
}

// ---- from the shop ----

// A new wall put down is bought and placed (2001) and built at once; while the town hall allows
// more, the shop puts the next one down beside it.
TEST_F(Walls, AWallFromTheShopIsPlacedAndTheNextOneOffered) {
    struct Case {
        const char* name;
        int built; // walls standing before
        bool next;
    };
    const Case cases[] = {{"room for more", 0, true}, {"the last one allowed", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        map->setSelectedBuilding(nullptr);
        for (int i = 0; i < c.built; ++i) wallAt(5, 5 + i);
        data()->repeatBuildType = "WAL_1";
        data()->myInfo.lastObjectId = 60;
        data()->setMoney({{"gold", 50000}, {"elixir", 50000}, {"darkElixir", 100}, {"coin", 0}});
        sent.clear();
        engine::RefPtr<Wall> wall(new Wall());
        wall->release();
        wall->id = 61;
        wall->level = 1;
        wall->state = MapObject::kStateNotPlaced;
        wall->posX = 20;
        wall->posY = 20;
        wall->loadConfigData();
        ShopGUI::addBuilding(wall.get());
        ASSERT_EQ(map->getSelectedBuilding(), wall.get());
        wall->accept(nullptr, 0);

        EXPECT_EQ(wall->state, MapObject::kStateNormal);
        EXPECT_EQ(data()->getBuilding(61), wall.get());
        EXPECT_EQ(money("gold"), 50000 - 50);
        EXPECT_EQ(map->getIsoType(20, 20), BaseMap::IS_WALL);
        const std::vector<Sent> placed = sentOf(city_cmd::PLACE_BUILDING);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].body, text(wire_bytes::Body().str("WAL_1").byte(20).byte(20).intv(kHutId)));
        auto* next = dynamic_cast<Wall*>(map->getSelectedBuilding());
        if (!c.next) {
            EXPECT_TRUE(next == nullptr || next == wall.get());
            continue;
        }
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, wall.get());
        EXPECT_EQ(next->state, MapObject::kStateNotPlaced);
        EXPECT_EQ(next->id, 62);
        EXPECT_EQ(next->level, 1);
        EXPECT_EQ(std::abs(next->posX - 20) + std::abs(next->posY - 20), 1) << "beside the one just built";
        EXPECT_EQ(next->getMoveState(), 2);
        map->deselectBuilding();
    }
    data()->repeatBuildType.clear();
}

// ---- the server's refusals ----

// A refused wall move or wall upgrade asks for the player and the city again; an accepted one
// does not.
TEST_F(Walls, ARefusedWallRequestAsksForTheCityAgain) {
    for (int command : {city_cmd::MOVE_LIST_WALL, city_cmd::UPGRADE_WALL}) {
        for (int error : {0, 3}) {
            SCOPED_TRACE(std::to_string(command) + " error " + std::to_string(error));
            sent.clear();
            ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, error, wire_bytes::Body())));
            EXPECT_EQ(resyncAsked(), error != 0);
        }
    }
}

} // namespace

namespace {

// In the layout editor a wall put down on a free cell stays normal and the next wall of its level
// comes out of the editor's queue beside it; one on a taken cell stays where it is.
TEST_F(Walls, InTheLayoutEditorAPutDownWallBringsTheNextQueuedOne) {
    struct Case {
        const char* name;
        bool valid;
        int queuedLevel;
        bool next;
    };
    const Case cases[] = {
        {"a wall of its level queued", true, 1, true},
        {"only a wall of another level queued", true, 2, false},
        {"put down on a taken cell", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCity();
        Wall* placed = wallAt(10, 10);
        Wall* queued = wallAt(30, 5, c.queuedLevel);
        SortBuildingGUI* editor = SortBuildingGUI::getInstance();
        editor->startSortMode(1);
        editor->putToQueue(queued);
        MapMgr::getInstance()->unSetBuilding(placed);
        placed->state = MapObject::kStateNotPlaced;
        if (!c.valid) map->setIsoType(10, 10, BaseMap::IS_HOUSE);
        map->setSelectedBuilding(placed);
        sent.clear();
        placed->accept(nullptr, 0);
        EXPECT_EQ(placed->state, c.valid ? MapObject::kStateNormal : MapObject::kStateNotPlaced);
        EXPECT_TRUE(sent.empty()) << "the editor sends nothing until the layout is saved";
        if (c.next) {
            EXPECT_EQ(map->getSelectedBuilding(), queued);
            EXPECT_EQ(queued->state, MapObject::kStateNotPlaced);
            EXPECT_EQ(std::abs(queued->posX - 10) + std::abs(queued->posY - 10), 1) << "beside the one put down";
            EXPECT_TRUE(editor->getQueue().empty());
        } else {
            EXPECT_EQ(editor->getQueue().size(), 1u);
            EXPECT_NE(map->getSelectedBuilding(), queued);
        }
        map->setSelectedBuilding(nullptr);
        map->setIsoType(10, 10, BaseMap::CAN_BUILD);
        editor->endSortMode();
    }
}

} // namespace

namespace {

// The server's city replaces the walls a picked-up row points at: the map lets the row go with
// them, and putting down afterwards touches nothing of the old city.
TEST_F(Walls, ANewCityDropsThePickedUpRow) {
    line(10, 10, 1, 0, 3);
    tapCell(10, 10);
    tapCell(12, 10);
    ASSERT_NE(selectedRow(), nullptr);
    data()->resetDataCity();
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    sent.clear();
    map->deselectBuilding();
    tapCell(11, 10);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_TRUE(sentOf(city_cmd::MOVE_LIST_WALL).empty());
}

} // namespace
