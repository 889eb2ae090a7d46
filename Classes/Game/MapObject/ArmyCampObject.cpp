#include "Game/MapObject/ArmyCampObject.h"

#include "Game/Data/JsonMgr.h"

void ArmyCampObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataArmyCamp(level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    capacity = c.capacity;
    const auto n = JsonMgr::getInstance()->getDataArmyCamp(getNextConfigLevel());
    setNextJob(n.buildTime, 0, n.elixir, n.darkElixir, 0, n.townHallLevelRequired);
}
