#include "Game/MapObject/BarrackObject.h"

#include "engine/base/Log.h"

bool BarrackObject::sentFinishTroop = false;

void BarrackObject::onTrainingStarted(long long time) {
    engine::log("up date train troop %d %d", static_cast<int>(startTime), static_cast<int>(time));
    startTime = time;
}
