/*
 * Drives a flying troop whose targets are its own side and whose bolts carry healing in the damage
 * field. findTarget picks the nearest ally and either hovers or flies to it, beginAttackTarget
 * drops an ally that is already full, and loop lets the bolt go at the hit tick.
 */
#include "Game/BattleObjects/Healer.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

// Hands by level, then direction 1..8.
const engine::Vec2 Healer::P_BULLET[kLevels * 8] = {
    {0, 40}, {25, 45}, {35, 40}, {25, 30}, {0, 25}, {-25, 30}, {-35, 40}, {-25, 45},
    {0, 42}, {26, 47}, {36, 42}, {26, 32}, {0, 27}, {-26, 32}, {-36, 42}, {-26, 47},
    {0, 44}, {27, 49}, {37, 44}, {27, 34}, {0, 29}, {-27, 34}, {-37, 44}, {-27, 49},
};

namespace {
constexpr int kAuraFrames = 10;
constexpr double kAuraHeight = 30;
constexpr int kAuraZOrder = -1;
} // namespace

Healer::Healer() { setFamily({LAYER_AIR, LAYER_GROUND, KIND_UNIT, ATTACK_RANGED, kHitTick, kBulletKind, 3}); }

void Healer::create(const std::string& name) {
    TroopObject::create(name);
    addOtherEffect("healeraura", kAuraFrames, engine::Vec2(0, static_cast<float>(kAuraHeight * MapMgr::scale)),
                   kAuraZOrder);
}

void Healer::findTarget() {
    const bool hadTarget = target != nullptr;
    target = nullptr;
    blockedTarget = nullptr;
    BattleObject* ally = findNearestTarget(true);
    // With no troop of its side a building may be chosen; the bolts mend troops only.
    if (!ally) return;
    target = ally;
    const bool full = ally->stats.hitPoints >= ally->stats.maxHitPoints;
    // Both sides are squared, which spares a root. A full ally out of range is still followed, by
    // the path below.
    if (full && distance2ToCell(ally->getCurrentCell()) < stats.range * stats.range) {
        // Hovers beside it until someone is hurt.
        if (hadTarget) return;
        // Reached only when there was no target before, so repeated searches beside a healthy ally
        // do not restart the idle animation.
        faceTarget();
        setAction(STATE_IDLE, direction, Avatar::kForever, 0);
        return;
    }
    moveToPath(getPath(ally, 0, -1));
}

void Healer::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

void Healer::beginAttackTarget() {
    if (!target) return;
    // The ally may have been healed since it was chosen; the attack count is cleared and another
    // search made instead of spending a bolt.
    if (target->stats.hitPoints >= target->stats.maxHitPoints) {
        attackTicks = 0;
        refindTarget();
        return;
    }
    TroopObject::beginAttackTarget();
}

void Healer::createBullet() {
    TroopObject::createBullet();
    // Replaces the damage the base gave the bullet, and only when one is waiting to be shown.
    if (bulletPending && bullet) bullet->stats.damage = stats.healsPerAttack;
}

DPoint Healer::getSourcePoint() {
    const int lv = std::clamp(level, 1, kLevels);
    const int d = std::clamp(moving.direction, 1, 8);
    // Level 2 with direction 3 gives index 8 + 3 - 1 = 10, the offset {36, 42}. The clamps above
    // keep the index inside the table.
    const engine::Vec2 o = P_BULLET[(lv - 1) * 8 + d - 1];
    return DPoint{moving.x + o.x * MapMgr::scale, moving.y + o.y * MapMgr::scale};
}
