#include "Game/BattleObjects/Wizard.h"

#include "Game/Map/MapMgr.h"

namespace {
// Facing straight up or down the staff is lower.
constexpr double kLowRaise = 15;
constexpr double kRaise = 20;
} // namespace

Wizard::Wizard() {
    layer = LAYER_GROUND;
    targetLayers = LAYER_BOTH;
    favouriteKind = 0;
    attackStyle = ATTACK_RANGED;
    hitTick = kHitTick;
    bulletType = kBulletKind;
    pathMode = 1;
}

void Wizard::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

DPoint Wizard::getSourcePoint() {
    const bool low = moving.direction == 1 || moving.direction == 5;
    return DPoint{moving.x, moving.y + (low ? kLowRaise : kRaise) * MapMgr::scale};
}
