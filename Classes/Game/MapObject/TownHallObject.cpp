#include "Game/MapObject/TownHallObject.h"

#include "Game/Data/JsonMgr.h"

void TownHallObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataTownHall(level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    capacity = c.capacity;
    const auto n = JsonMgr::getInstance()->getDataTownHall(getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, 0, n.darkElixir, 0, 0);
}
