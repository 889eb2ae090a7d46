#include "Game/MapObject/DecorationObject.h"

#include "Game/Data/JsonMgr.h"

#include "Engine/Utility/Utility.h"

bool DecorationObject::isActive() const {
    if (state == MapObject::kStateNotPlaced) return false;
    if (effectDuration == 0) return true;
    return Utility::getCurTime() < startTime + effectDuration;
}

void DecorationObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataDEC(type, level);
    setCurrentRecord(c.width, c.height, 0);
    const auto n = JsonMgr::getInstance()->getDataDEC(type, getNextConfigLevel());
    // A decoration is paid in G.
    setNextJob(n.buildTime, 0, 0, 0, n.coin, 0);
}
