#include "Game/MapObject/Wall.h"

#include "Game/Data/JsonMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ListWall.h"

#include <algorithm>

namespace {
constexpr const char* kWallCode = "WAL_1";
}

MapObject* Wall::CheckCreateListWall() {
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!isEnabled || GameDataMgr::gameState != 0 || !map) return this;
    // The wall picked before this one: the selection, or the one a tap has just put down.
    MapObject* other = map->getSelectedBuilding() ? map->getSelectedBuilding() : map->getPreviousSelected();
    auto* first = dynamic_cast<Wall*>(other);
    if (!first || first == this || (first->posX != posX && first->posY != posY)) return this;
    const int x0 = std::min(posX, first->posX), x1 = std::max(posX, first->posX);
    const int y0 = std::min(posY, first->posY), y1 = std::max(posY, first->posY);
    std::vector<Wall*> walls;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            auto* wall = dynamic_cast<Wall*>(map->getIsoObj(x, y));
            if (!wall || wall->type != kWallCode) return this;
            walls.push_back(wall);
        }
    showInfo(false);
    ListWall* row = engine::create<ListWall>();
    row->type = kWallCode;
    row->posX = x0;
    row->posY = y0;
    row->width = x1 - x0 + 1;
    row->height = y1 - y0 + 1;
    row->walls = std::move(walls);
    return row;
}

void Wall::updateConnectType(bool propagate) {
    const BaseMap* grid = MapMgr::getInstance()->getCityMap();
    if (!grid) return;
    connectType = (grid->getIsoType(posX + 1, posY) == BaseMap::IS_WALL ? 1 : 0) +
                  (grid->getIsoType(posX, posY + 1) == BaseMap::IS_WALL ? 2 : 0);
    if (!propagate) return;
    // The walls before this one join towards it.
    const int neighbours[][2] = {{posX - 1, posY}, {posX, posY - 1}};
    for (const auto& at : neighbours) {
        if (at[0] < 0 || at[1] < 0) continue;
        MapObject* object = grid->getIsoObj(at[0], at[1]);
        if (object && object != this && object->type == "WAL_1")
            if (auto* wall = dynamic_cast<Wall*>(object)) wall->updateConnectType(false);
    }
}

void Wall::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataWall(level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataWall(getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, n.elixir, n.darkElixir, 0, n.townHallLevelRequired);
}
