#include "Game/MapObject/DefenseObject.h"

#include "Game/Data/JsonMgr.h"

void DefenseObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataDefense(type, level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataDefense(type, getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, 0, n.darkElixir, 0, n.townHallLevelRequired);
}
