/*
 * Fires its projectile when the attack starts and reveals it at the hit tick, from a mouth point
 * chosen by facing.
 */
#include "Game/BattleObjects/Minion.h"

#include "Game/Map/MapMgr.h"

#include <algorithm>

// The mouth by direction 1..8.
const engine::Vec2 Minion::P_BULLET[8] = {
    {0, 10}, {20, 25}, {30, 30}, {20, 40}, {0, 45}, {-20, 40}, {-30, 30}, {-20, 25},
};

Minion::Minion() { setFamily({LAYER_AIR, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 3}); }

void Minion::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

void Minion::createBullet() {
    // A dead shooter or target gets no shot, and bulletPending is left as it was.
    if (!target || state == STATE_DEAD || target->state == STATE_DEAD) return;
    fireAtTarget(bulletType, level, targetLayers, 0);
    bulletPending = true;
}

DPoint Minion::getSourcePoint() { return pointByFacing(P_BULLET); }
