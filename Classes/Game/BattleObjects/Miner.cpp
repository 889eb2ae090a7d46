/*
 * Hides the figure and trails two dust emitters while the unit walks, and brings it back up when
 * it stops or attacks. The emitters double as the burrowed flag, so isDigging() holds as long as
 * either exists.
 */
#include "Game/BattleObjects/Miner.h"

#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/BattleObjects/HeldNode.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace {
// Gives back an emitter already on the map with one reference for the caller, or null without a
// map or a particle file.
engine::ParticleSystem* emitter(const char* file, float scale) {
    BattleMap* map = BattleMap::current();
    if (!map) return nullptr;
    engine::ParticleSystem* p = engine::ParticleSystemQuad::create(file);
    if (!p) {
        engine::log("Miner: no particles %s", file);
        return nullptr;
    }
    p->retain();
    p->setScale(scale);
    map->addChild(p, Bullet::kOverAllDepth);
    return p;
}
} // namespace

Miner::Miner() { setFamily({LAYER_GROUND, LAYER_GROUND, 0, ATTACK_MELEE, kHitTick, 0, 2}); }

Miner::~Miner() { removeEmitters(); }

void Miner::loop() {
    TroopObject::loop();
    if (state == STATE_DEAD) return;
    if (state == STATE_MOVING) {
        // Runs on each moving tick: an emitter that is missing is tried again, and those present
        // are moved along.
        dig();
    } else if (state != STATE_ATTACKING && isDigging()) {
        // Stopped between targets: it waits above ground.
        removeEmitters();
        if (avatar) avatar->setVisible(true);
    }
    meleeHit();
}

void Miner::dig() {
    if (avatar) avatar->setVisible(false);
    if (!dust) dust = emitter(kDust, static_cast<float>(MapMgr::scale));
    if (!smallDust) smallDust = emitter(kSmallDust, 1.f);
    const engine::Vec2 at = BattleObject::getPosition();
    if (dust) dust->setPosition(at);
    if (smallDust) smallDust->setPosition(at);
}

void Miner::removeEmitters() {
    held_node::drop(dust);
    held_node::drop(smallDust);
}

void Miner::beginAttackTarget() {
    // Surfacing comes before the base's attack start, so the attack begins with a visible figure.
    if (avatar) avatar->setVisible(true);
    removeEmitters();
    TroopObject::beginAttackTarget();
}

void Miner::destroy() {
    removeEmitters();
    TroopObject::destroy();
}
