#include "Game/MapObject/ResourcesObject.h"

#include "Game/Data/JsonMgr.h"

void ResourcesObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataResources(type, level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataResources(type, getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, n.elixir, n.darkElixir, n.gem, n.townHallLevelRequired);
}
