/*
 * Walks a unit to its target and blows it up there, at the cost of the unit itself. It replaces
 * the base cycle but reuses its walking, chasing and facing steps, and searches without waiting
 * for a slot. beginAttackTarget() deals the whole blast at once and ends in death(), which adds
 * the explosion to the base's death.
 */
#include "Game/BattleObjects/WallBreaker.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingWall.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"

#include <vector>

namespace {
constexpr const char* kExplosion = "explosion_1";
constexpr int kExplosionFrames = 11;
constexpr double kExplosionHeight = 95;

// Does nothing for an object that is not a wall. The mark has to be set before the damage is
// dealt, so that it is in place when the wall takes the hit.
void markWall(BattleObject* object, bool byBlast) {
    if (auto* wall = dynamic_cast<BuildingWall*>(object)) wall->setTypeDamage(byBlast);
}
} // namespace

// The hit tick stays 0 because the blow falls in beginAttackTarget() itself, not some ticks later.
WallBreaker::WallBreaker() { setFamily({LAYER_GROUND, LAYER_GROUND, KIND_WALL, ATTACK_MELEE, 0, 0, 1}); }

void WallBreaker::loop() {
    animate();
    BattleObject::loop();
    if (frozen || state == STATE_DEAD) return;
    if (state == STATE_IDLE || state == STATE_FIND_TARGET) {
        lastPathCell = -1;
        findTarget();
        // Walking starts on the next tick at the earliest.
        return;
    }
    if (state == STATE_MOVING) {
        if (!target || target->state == STATE_DEAD) {
            lastPathCell = -1;
            findTarget();
            if (!target) setAction(STATE_IDLE, moving.direction, Avatar::kForever, 0);
            return;
        }
        walkOneTick();
        const int goal = lastPathCell >= 0 ? lastPathCell : target->getCurrentCell();
        if (distance2ToCell(goal) <= stats.range * stats.range) {
            faceTarget();
            attackInterval = stats.attackInterval;
            attackCounter = kCounterAtTarget;
            setAction(STATE_ATTACKING, direction, Avatar::kForever, 0);
            retargetCountdown = kRetargetTicks;
            return;
        }
        countDownChase();
        return;
    }
    if (state == STATE_ATTACKING) {
        if (attackCounter < attackInterval) {
            ++attackCounter;
            return;
        }
        if (!target || target->state == STATE_DEAD) {
            // Nothing to blow up: it looks again.
            target = nullptr;
            setAction(STATE_IDLE, moving.direction, Avatar::kForever, 0);
            lastPathCell = -1;
            findTarget();
            return;
        }
        beginAttackTarget();
    }
}

void WallBreaker::beginAttackTarget() {
    if (!target || target->state == STATE_DEAD) return;
    TroopObject::beginAttackTarget();
    BattleObject* aim = target;
    int damage = stats.damage;
    double radius = stats.splashRadius * kBlastScale;
    if (aim->kind == KIND_WALL) {
        // Against a wall the damage is multiplied: 10 with a scale of 40 gives 400. The walls
        // around take this raised damage too.
        damage = clampToInt(static_cast<double>(damage) * stats.dmgScale);
        radius += kWallBlastExtra * MapMgr::scale;
        markWall(aim, true);
    }
    // Kind and position are copied before the first hit, which may change the target.
    const int aimKind = aim->kind;
    const engine::Vec2 at = aim->getPosition();
    // The area is read before the first hit: a wall that falls leaves the list.
    std::vector<BattleObject*> around;
    if (MapMgr* maps = MapMgr::getCurInstance()) around = maps->getObjectInAreaByType(this, at, radius, 0, false);
    aim->onDealDamage(this, damage, -1);
    for (BattleObject* o : around) {
        // Only the target's kind: a town hall's kind 0 would otherwise take in everything.
        if (o == aim || o->kind != aimKind || o->state == STATE_DEAD) continue;
        if (o->typeCode == kBlastWallCode) markWall(o, false);
        o->onDealDamage(this, damage, -1);
    }
    // The blast ends the unit whether or not the target fell.
    death();
}

void WallBreaker::death() {
    // Tested here as well as in the base, or a second call would play the explosion again.
    if (state == STATE_DEAD) return;
    if (avatar) {
        const float up = static_cast<float>(kExplosionHeight * MapMgr::scale);
        // Attached to the figure's parent, the explosion can outlast the figure. Without a parent
        // it hangs on the figure, and its position is then relative to it.
        FramesEffect::playOnce(avatar->getParent() ? avatar->getParent() : avatar, kExplosion, kExplosionFrames,
                               avatar->getParent() ? avatar->getPosition() + engine::Vec2(0, up) : engine::Vec2(0, up),
                               GameDataMgr::getInstance()->getGameEffect());
    }
    TroopObject::death();
}
