#include "Game/MapObject/StorageObject.h"

#include "Game/Data/JsonMgr.h"

void StorageObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataStorage(type, level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    capacity = c.capacity;
    const auto n = JsonMgr::getInstance()->getDataStorage(type, getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, n.elixir, n.darkElixir, 0, n.townHallLevelRequired);
}
