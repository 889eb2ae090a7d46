/*
 * Runs a beam defence whose damage grows with each successive shot at one target. createBullet
 * counts the streak and writes the grown damage into the bullet, while showBullet and loop handle
 * only the picture. The beam lives for a few ticks of each shot, timed by shotCounter; the core
 * glow lasts as long as the tower stays in its attacking state. Both are held by reference and
 * dropped when the tower is destroyed.
 */
#include "Game/BattleObjects/InfernoTower.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/BattleObjects/DefenceBeams.h"

#include <algorithm>

InfernoTower::InfernoTower() {
    targetLayers = LAYER_BOTH;
    shotDelay = 2;
    bulletType = 16;
}

InfernoTower::~InfernoTower() {
    defence_beams::drop(laser);
    defence_beams::drop(coreGlow);
}

int InfernoTower::streakDamage(int damage, int streakCount) {
    // One multiplication at a time in double: every build rounds each step alike, so the
    // recorded battles agree between optimisation levels.
    double power = 1.0;
    // A negative streak counts as 0, which leaves the damage unmultiplied.
    const int steps = std::clamp(streakCount, 0, kMaxStreak);
    for (int i = 0; i < steps; ++i) power *= kGrowth;
    return clampToInt(damage * power);
}

void InfernoTower::createBullet() {
    if (!target || state == STATE_DEAD || target->state == STATE_DEAD) return;
    int damage = stats.damage;
    // The first shot at a target has streak 0 and plain damage, the second has streak 1 and damage
    // times kGrowth, the third times kGrowth squared. Here the count restarts only on a shot at
    // another id.
    if (target->objectId == lastTargetId) {
        // Capped: past it the damage is clamped anyway, and the count itself never overflows.
        streak = std::min(streak + 1, kMaxStreak);
        damage = streakDamage(stats.damage, streak);
    } else {
        lastTargetId = target->objectId;
        streak = 0;
    }
    // Cleared so that, if the base makes no bullet, the test below fails instead of changing the
    // damage of an earlier shot.
    bullet = nullptr;
    BuildingDefenses::createBullet();
    if (bullet) bullet->stats.damage = damage;
}

void InfernoTower::beginAttackTarget() {
    if (!target) return;
    BuildingDefenses::beginAttackTarget();
    shotCounter = 0;
    state = STATE_ATTACKING;
    // Created only when none is held, so repeated attacks keep one glow and do not lose a
    // reference.
    if (!coreGlow)
        coreGlow = defence_beams::holdGlow("inferno_core", defence_beams::kInfernoGlowFrames, getSourcePoint(),
                                           defence_beams::kGlowDepth);
}

void InfernoTower::showBullet() {
    if (!shotPending || !target || !target->avatar) return;
    const engine::Vec2 to = defence_beams::beamEnd(*target);
    genLightning(getSourcePoint(), to, laserFrame);
    // The hit flash may be null, so it is scaled only when there is one.
    if (FramesEffect* hit = defence_beams::flashOnce("inferno_hit", kHitFrames, to, defence_beams::kGlowDepth))
        hit->setScale(kHitScale);
}

void InfernoTower::loop() {
    // A frozen tower drops its beam and draws no other until it thaws.
    if (frozen) destroyLightning();
    BuildingDefenses::loop();
    if (frozen) return;
    if (target && state == STATE_ATTACKING && shotPending) {
        // With a delay of 2 the beam is redrawn with the next frame at counts 3 and 4 and removed
        // at 5.
        const int after = shotCounter - shotDelay;
        if (after == 1 || after == 2) {
            laserFrame = (laserFrame + 1) % defence_beams::kInfernoLaserFrames;
            replayLightning();
        } else if (after == 3) {
            destroyLightning();
        }
    }
    // Covers a target lost in mid-shot, when the timed removal above is no longer reached.
    if (!target) destroyLightning();
    if (state != STATE_ATTACKING) removeCoreGlow();
}

void InfernoTower::destroy() {
    destroyLightning();
    removeCoreGlow();
    BuildingDefenses::destroy();
}

engine::Vec2 InfernoTower::getSourcePoint() const { return defence_beams::infernoMuzzle(plateOrigin()); }

void InfernoTower::genLightning(const engine::Vec2& from, const engine::Vec2& to, int frame) {
    // Releases the beam held so far before its pointer is replaced.
    destroyLightning();
    laserFrom = from;
    laserTo = to;
    laser = defence_beams::holdOnMap(Lightning::laserWithStrikePoint("inferno", from, to, frame),
                                     defence_beams::kBeamDepth);
}

void InfernoTower::replayLightning() {
    // Without a beam there is nothing to redraw, so one already dropped is not brought back at its
    // old end points.
    if (laser) genLightning(laserFrom, laserTo, laserFrame);
}

void InfernoTower::destroyLightning() { defence_beams::drop(laser); }

void InfernoTower::removeCoreGlow() { defence_beams::drop(coreGlow); }
