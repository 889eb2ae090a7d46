#include "Game/MapObject/KQBarrack.h"

#include "Game/Data/JsonMgr.h"

#include "Engine/Utility/Utility.h"

#include <algorithm>

float KQBarrack::getCurHitPoition() const {
    const float maximum = static_cast<float>(maxHitPoints);
    if (health >= maximum) return maximum;
    // A clock behind the stored time regenerates nothing.
    const long long elapsed = std::max<long long>(0, Utility::getCurTime() - lastHealthChange);
    return std::min(maximum, health + regenRate * static_cast<float>(elapsed));
}

void KQBarrack::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataKQBarrack(type, level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    capacity = c.maxCapUranium;
    const auto n = JsonMgr::getInstance()->getDataKQBarrack(type, getNextConfigLevel());
    costUranium = n.uraniumRequired;
    setNextJob(n.buildTime, 0, 0, n.darkElixir, 0, n.townHallLevelRequired);
}
