/*
 * Runs a flying ranged god with a passive stun and a healing ability. While guardLoop reports
 * guard mode, the normal loop is skipped; afterwards the troop loop runs, then the mark countdown
 * and the shot. The ability heals her side and hangs a mark on each healed object, and one shared
 * countdown takes all the marks off together.
 */
#include "Game/BattleObjects/Hera.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

// The sceptre by direction 1..8.
const engine::Vec2 Hera::P_BULLET[8] = {
    {0, 60}, {35, 65}, {45, 60}, {35, 50}, {0, 45}, {-35, 50}, {-45, 60}, {-35, 65},
};

Hera::Hera() { setFamily({LAYER_AIR, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 3}); }

void Hera::setInfo(const std::string& code, int newLevel) {
    GodObject::setInfo(code, newLevel);
    // Set again after the base call, so this class's hit tick stands whatever the base stored.
    hitTick = kHitTick;
}

void Hera::setResponeCell(int cell) { GodObject::setResponeCell(cell); }

void Hera::beginAttackTarget() {
    GodObject::beginAttackTarget();
    // The target is tested again because the base attack start has run in between.
    if (passiveSkill && target) castSkill();
}

void Hera::loop() {
    if (guardLoop()) return;
    TroopObject::loop();
    if (state == STATE_DEAD) return;
    // Counts 45 down to 0 and clears the marks on the 45th pass. It does not advance in guard
    // mode, where loop returns earlier.
    if (healMarkTicks > 0 && --healMarkTicks == 0) removeHealMarks();
    if (reachesHitTick()) showBullet();
}

void Hera::showBullet() {
    // Taken before the base call, so the depth change below does not depend on what that call
    // leaves in bullet or bulletPending.
    Bullet* shot = bulletPending && bullet && bullet->getOwner() == this ? bullet : nullptr;
    TroopObject::showBullet();
    if (!shot || !shot->sprite || !shot->frameEffect) return;
    // Both pictures are drawn over everything on the map.
    shot->sprite->setZOrder(Bullet::kOverAllDepth);
    shot->frameEffect->setZOrder(Bullet::kOverAllDepth);
}

void Hera::castSkill() {
    if (!target) return;
    const engine::Vec2 at(static_cast<float>(target->moving.x), static_cast<float>(target->moving.y));
    const std::vector<BattleObject*> near = MapMgr::getInstance()->getObjectInArea(this, at, stats.splashRadius,
                                                                                   LAYER_GROUND, false);
    // Seconds become ticks: a timeSkill of 1.5 gives 45.
    const int ticks = clampToInt(stats.timeSkill * kTicksPerSecond);
    int stunned = 0;
    for (BattleObject* o : near) {
        if (o->kind != KIND_DEFENCE) continue;
        if (stunned > stats.numTarget) break;
        ++stunned;
        o->onSetStun(ticks);
    }
}

void Hera::activeSkill() {
    if (!beginAbility()) return;
    // Every object of her side, wherever it stands; she is one of them.
    for (BattleObject* o : BattleData::currentObjects()) {
        // The dead are left out, so the ability does not heal them or mark them.
        if (o->side != side || o->isNeverTarget() || o->state == STATE_DEAD) continue;
        o->onHeal(ability.healthRecovery, true);
        o->addOtherEffect(typeCode, kCodeEffectFrames, engine::Vec2(0, kEffectRaise), 0);
    }
    healMarkTicks = kHealMarkTicks;
}

DPoint Hera::getSourcePoint() { return pointByDirection(P_BULLET); }

// Marks are found by typeCode, the key they were added under. State is not checked, so an object
// that died while marked is cleared too.
void Hera::removeHealMarks() {
    healMarkTicks = 0;
    for (BattleObject* o : BattleData::currentObjects())
        if (o->side == side) o->removeOtherEffect(typeCode);
}

void Hera::destroy() {
    // Dying before the marks' time is up takes them off her side too.
    if (healMarkTicks > 0) removeHealMarks();
    GodObject::destroy();
}
