#include "Game/MapObject/SpellFactoryObject.h"

#include "Game/Data/JsonMgr.h"

void SpellFactoryObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataSpellFactory(level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataSpellFactory(getNextConfigLevel());
    setNextJob(n.buildTime, 0, n.elixir, n.darkElixir, 0, n.townHallLevelRequired);
}
