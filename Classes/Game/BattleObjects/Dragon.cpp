/*
 * Steers the dragon to its nearest target and, on the hit tick, shows the shot that is waiting.
 * The base troop's loop runs first on each tick, and showBullet then only adjusts the drawing
 * order of the pictures the base has shown.
 */
#include "Game/BattleObjects/Dragon.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Map/MapMgr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>

// The mouth by direction 1..8.
const engine::Vec2 Dragon::P_BULLET[8] = {
    {0, 20}, {45, 50}, {60, 60}, {45, 75}, {0, 80}, {-45, 75}, {-60, 60}, {-45, 50},
};

Dragon::Dragon() { setFamily({LAYER_AIR, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 3}); }

void Dragon::findTarget() {
    target = findNearestTarget(false);
    if (target) moveToPath(getPath(target, 0, -1));
}

void Dragon::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

void Dragon::showBullet() {
    // Picked before the base call, while the pending flag is still as the attack left it.
    // Projectiles are pooled, so the owner test skips one that now serves another shooter.
    Bullet* shot = bulletPending && bullet && bullet->getOwner() == this ? bullet : nullptr;
    TroopObject::showBullet();
    if (!shot) return;
    // Facing up the fire passes behind the dragon; else it is drawn over everything.
    const bool behind = moving.direction == 1;
    // With the figure at depth 500 the fire gets 499.
    const int z = behind && avatar ? avatar->getZOrder() - 1 : Bullet::kOverAllDepth;
    for (engine::Node* n :
         {shot->sprite, static_cast<engine::Node*>(shot->frameEffect), static_cast<engine::Node*>(shot->particles)}) {
        if (!n) continue;
        n->setZOrder(z);
        if (behind) n->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    }
}

DPoint Dragon::getSourcePoint() { return pointByFacing(P_BULLET); }
