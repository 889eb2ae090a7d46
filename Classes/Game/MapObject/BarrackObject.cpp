#include "Game/MapObject/BarrackObject.h"

#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"

bool BarrackObject::sentFinishTroop = false;

void BarrackObject::onTrainingStarted(long long time) {
    engine::log("up date train troop %d %d", static_cast<int>(startTime), static_cast<int>(time));
    startTime = time;
}

int BarrackObject::getQueueLength() const {
    int space = 0;
    for (const TroopStruct& t : trainQueue) space += t.count * JsonMgr::getInstance()->getHousingSpace(t.type);
    return space;
}

void BarrackObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataBarrack(type, level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataBarrack(type, getNextConfigLevel());
    setNextJob(n.buildTime, 0, n.elixir, n.darkElixir, 0, n.townHallLevelRequired);
}
