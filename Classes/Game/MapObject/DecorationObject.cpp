#include "Game/MapObject/DecorationObject.h"

#include "Engine/Utility/Utility.h"

namespace {
constexpr int kStateNotPlaced = 255;
}

bool DecorationObject::isActive() const {
    if (state == kStateNotPlaced) return false;
    if (effectDuration == 0) return true;
    return Utility::getCurTime() < startTime + effectDuration;
}
