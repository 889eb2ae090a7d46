#include "Game/MapObject/Wall.h"

#include "Game/Map/BaseMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"

void Wall::updateConnectType(bool propagate) {
    const BaseMap* grid = MapMgr::getInstance()->getCityMap();
    if (!grid) return;
    connectType = (grid->getIsoType(gridX + 1, gridY) == BaseMap::IS_WALL ? 1 : 0) +
                  (grid->getIsoType(gridX, gridY + 1) == BaseMap::IS_WALL ? 2 : 0);
    if (!propagate) return;
    // The walls before this one join towards it.
    const int neighbours[][2] = {{gridX - 1, gridY}, {gridX, gridY - 1}};
    for (const auto& at : neighbours) {
        if (at[0] < 0 || at[1] < 0) continue;
        MapObject* object = grid->getIsoObj(at[0], at[1]);
        if (object && object != this && object->type == "WAL_1")
            if (auto* wall = dynamic_cast<Wall*>(object)) wall->updateConnectType(false);
    }
}
