/*
 * Keeps a wall's picture joined to its neighbours and opens the way when the wall falls. A wall
 * stores only its joins towards x + 1 and y + 1, so a change at one cell also concerns the walls
 * at x - 1 and y - 1. updateDir() works the joins out from the city grid, while updateFavorite()
 * only takes one away from the stored set. death() frees the cells first, then makes the units
 * plan again, then corrects the neighbours, and runs the common building death near the end.
 */
#include "Game/BattleObjects/BuildingWall.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

#include <vector>

namespace {

constexpr int kCells = BattleMap::kCellsPerCityCell;
constexpr int kHealthBarZOrder = 100000;
constexpr const char* kWallCode = "WAL_1";

MapMgr* maps() { return MapMgr::getCurInstance(); }

bool isWallCell(int x, int y) {
    BaseMap* city = maps() ? maps()->getCityMap() : nullptr;
    return city && city->getIsoType(x, y) == BaseMap::IS_WALL;
}

BuildingWall* wallAt(int x, int y) {
    BaseMap* city = maps() ? maps()->getCityMap() : nullptr;
    if (!city || !isWallCell(x, y)) return nullptr;
    // The cast gives null when the object registered at a wall cell is not a BuildingWall, so
    // callers need only the one null test.
    return dynamic_cast<BuildingWall*>(city->getIsoBuildingObj(x, y));
}

} // namespace

void BuildingWall::addToBattle() {
    gridX = getCityColumn();
    gridY = getCityRow();
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    if (map) {
        // The top corner of the wall's block of kCells by kCells battle cells.
        const int corner = map->isoToCell(kCells * gridX, kCells * gridY);
        moving.setCurCel(corner);
        setResponeCell(corner);
    }
    addPlate(plateName(typeCode, height, 0, BattleMgr::getInstance()->theme));
    addAvatarRender();
    createHealthBar("Content/enemies_heal_bar.png", "Content/bg_heal_bar.png");
    if (healthBar && map && !healthBar->getParent()) {
        map->addChild(healthBar, kHealthBarZOrder);
        healthBar->setPosition(platePoint());
        healthBar->setVisible(false);
    }
}

void BuildingWall::addAvatarRender() {
    // Passes the stored connection, so a set chosen before the figure existed is not lost.
    makeFigure(avatarName(typeCode, level, status, 0, 0), false, true, Avatar::IDLE, connection);
}

void BuildingWall::showConnection(int set) {
    connection = set;
    if (avatar) avatar->setAction(Avatar::IDLE, set, Avatar::kForever, 0);
}

void BuildingWall::updateDir(int depth) {
    const int x = getCityColumn(), y = getCityRow();
    // The sets are numbered so that the joins add up: 5 alone, plus 1 for a wall at x + 1, plus 2
    // for one at y + 1. Both together give 8, kJoinedBoth.
    int set = kAlone;
    if (isWallCell(x + 1, y)) set += kJoinedX - kAlone;
    if (isWallCell(x, y + 1)) set += kJoinedY - kAlone;
    showConnection(set);
    // Neighbours are called with depth 1 and stop here; without this the update would run on along
    // the whole row of walls.
    if (depth != 0) return;
    if (BuildingWall* left = wallAt(x - 1, y)) left->updateDir(1);
    if (BuildingWall* up = wallAt(x, y - 1)) up->updateDir(1);
}

void BuildingWall::updateFavorite(int x, int y, int) {
    const int cx = getCityColumn(), cy = getCityRow();
    // This wall's y + 1 neighbour fell, so the y join goes: 8 becomes 6 and 7 becomes 5. The grid
    // is not read, as death() calls this while the fallen wall's city cell may still be marked as
    // a wall.
    if (cx == x && cy == y - 1) {
        if (connection == kJoinedBoth)
            showConnection(kJoinedX);
        else if (connection == kJoinedY)
            showConnection(kAlone);
    }
    if (cx == x - 1 && cy == y) {
        if (connection == kJoinedBoth)
            showConnection(kJoinedY);
        else if (connection == kJoinedX)
            showConnection(kAlone);
    }
}

void BuildingWall::death() {
    if (state == STATE_DEAD) return;
    const int cityCell = MapMgr::convertBattleCellToCityCell(getCurrentCell());
    // Splits the cell number into column and row: on a grid 44 wide, cell 93 is column 5, row 2.
    const int c = cityCell % MapMgr::kGridSize, d = cityCell / MapMgr::kGridSize;
    if (BattleMap* battle = maps() ? maps()->getBattleMap() : nullptr)
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j) battle->setIsoType(kCells * c + i, kCells * d + j, BaseMap::CAN_MOVE);
    if (RangeMap* range = maps() ? maps()->getRangeMap() : nullptr)
        range->setBuilding(c, d, 1, 1, -1, kWallCode, -1, true, true);
    // A copy: re-planning changes no list, but nothing here relies on that.
    const std::vector<BattleObject*> objects = BattleData::currentObjects();
    // The battle cells and the range map are already open here; units told any earlier would still
    // plan around the wall.
    for (BattleObject* o : objects)
        if (o->kind == KIND_UNIT) o->updateStatus(1);
    for (BattleObject* o : objects)
        if (o != this && o->kind == KIND_WALL)
            if (auto* wall = dynamic_cast<BuildingWall*>(o)) wall->updateFavorite(c, d, 0);
    BaseMap* city = maps() ? maps()->getCityMap() : nullptr;
    BuildingObject::death();
    // Only the grid is touched now: the list holds the wall until the battle is cleared.
    if (city) city->setIsoType(c, d, BaseMap::CAN_MOVE);
}
