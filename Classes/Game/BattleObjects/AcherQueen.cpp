/*
 * Runs a ranged hero whose shot has two parts: the bullet that carries the damage and a
 * short-lived bolt drawn on the map. loop() runs the common troop step first, then counts the
 * ability down and, on the hit tick, releases the pending bullet's effect and draws the bolt. A
 * bolt and the target it was drawn at belong together, and removeBolt() ends both.
 */
#include "Game/BattleObjects/AcherQueen.h"

#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

// The bow by direction 1..8.
const engine::Vec2 AcherQueen::P_BULLET[8] = {
    {0, 40}, {25, 45}, {30, 40}, {25, 30}, {0, 25}, {-25, 30}, {-30, 40}, {-25, 45},
};

namespace {
constexpr int kBoltDepth = 100000;
} // namespace

AcherQueen::AcherQueen() { setFamily({LAYER_GROUND, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 1}); }

AcherQueen::~AcherQueen() { removeBolt(); }

void AcherQueen::setInfo(const std::string& code, int newLevel) {
    HeroObject::setInfo(code, newLevel);
    // Set after the common setInfo, so the class's own hit tick stands whatever that call leaves
    // here.
    hitTick = kHitTick;
}

void AcherQueen::setResponeCell(int cell) { HeroObject::setResponeCell(cell); }

void AcherQueen::loop() {
    if (guardLoop()) return;
    TroopObject::loop();
    if (state == STATE_DEAD) return;
    // Counted before the frozen test below, so a freeze seen there does not hold up the end of the
    // ability.
    if (skillCountdown > 0 && --skillCountdown == 0) removeOtherEffect(typeCode);
    if (frozen) return;
    // A bolt never stays on a target she no longer shoots.
    if (bolt && (state != STATE_ATTACKING || isTargetGone() || target != boltTarget)) removeBolt();
    if (reachesHitTick()) {
        showBullet();
    } else if (bolt) {
        // Drawn on tick 12, the bolt is redrawn on 15 and 17 from the positions of that moment,
        // and goes from 19 on.
        if (attackTicks == kRedrawTick1 || attackTicks == kRedrawTick2)
            drawBolt();
        else if (attackTicks >= kRemoveTick)
            removeBolt();
    }
}

void AcherQueen::showBullet() {
    if (!bulletPending) return;
    bulletPending = false;
    // The damage travels with the bullet; the bolt only shows it.
    if (bullet && bullet->getOwner() == this && bullet->state != STATE_DEAD) {
        // Without a target the effect still needs an end point, so the bullet's own stored one
        // serves.
        const DPoint to = target ? DPoint{target->moving.x, target->moving.y}
                                 : DPoint{bullet->targetX, bullet->targetY};
        bullet->playEffect(moving.direction, getSourcePoint(), to);
    }
    if (target) drawBolt();
}

void AcherQueen::drawBolt() {
    // Dropping the old bolt first keeps at most one on the map, even when the target turns out to
    // be gone.
    removeBolt();
    if (!target) return;
    const DPoint from = getSourcePoint();
    // Aims above the target's ground point: a figure 80 high is hit 20 higher.
    const float up = target->avatar ? target->avatar->getContentSize().height / 4 : 0.f;
    const engine::Vec2 to(static_cast<float>(target->moving.x), static_cast<float>(target->moving.y) + up);
    bolt = boltOnMap(engine::Vec2(static_cast<float>(from.x), static_cast<float>(from.y)), to, kBoltDepth);
    if (bolt) boltTarget = target;
}

void AcherQueen::removeBolt() {
    dropBolt(bolt);
    boltTarget = nullptr;
}

void AcherQueen::activeSkill() {
    if (!beginAbility()) return;
    markAbility(raiseByAbility(kSummonCode));
}

DPoint AcherQueen::getSourcePoint() { return pointByDirection(P_BULLET); }

void AcherQueen::destroy() {
    removeBolt();
    HeroObject::destroy();
}
