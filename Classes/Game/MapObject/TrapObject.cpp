#include "Game/MapObject/TrapObject.h"

#include "Game/Data/JsonMgr.h"

void TrapObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataTrap(type, level);
    setCurrentRecord(c.width, c.height, 0);
    repairCost = c.repairCost;
    const auto n = JsonMgr::getInstance()->getDataTrap(type, getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, 0, 0, 0, n.townHallLevelRequired);
}
