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
