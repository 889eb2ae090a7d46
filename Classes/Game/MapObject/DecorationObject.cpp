#include "Game/MapObject/DecorationObject.h"

#include "Engine/Utility/Utility.h"

bool DecorationObject::isActive() const {
    if (state == MapObject::kStateNotPlaced) return false;
    if (effectDuration == 0) return true;
    return Utility::getCurTime() < startTime + effectDuration;
}
