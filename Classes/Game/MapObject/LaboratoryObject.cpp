#include "Game/MapObject/LaboratoryObject.h"

#include "Game/Data/JsonMgr.h"

void LaboratoryObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataLaboratory(level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataLaboratory(getNextConfigLevel());
    setNextJob(n.buildTime, 0, n.elixir, n.darkElixir, 0, n.townHallLevelRequired);
}
