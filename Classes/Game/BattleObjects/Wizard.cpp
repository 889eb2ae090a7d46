/*
 * Adds to the common troop loop the showing of the fire ball on the hit tick, and gives the point
 * by the staff from which it starts, raised by the map scale.
 */
#include "Game/BattleObjects/Wizard.h"

#include "Game/Map/MapMgr.h"

namespace {
// Facing straight up or down the staff is lower.
constexpr double kLowRaise = 15;
constexpr double kRaise = 20;
} // namespace

Wizard::Wizard() { setFamily({LAYER_GROUND, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 1}); }

void Wizard::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

DPoint Wizard::getSourcePoint() {
    const bool low = moving.direction == 1 || moving.direction == 5;
    return DPoint{moving.x, moving.y + (low ? kLowRaise : kRaise) * MapMgr::scale};
}
