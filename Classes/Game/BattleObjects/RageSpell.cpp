#include "Game/BattleObjects/RageSpell.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Map/MapMgr.h"

namespace {
constexpr float kRangeScale = 2.64f;
constexpr float kRangeGrown = 2.74f;
constexpr float kRangeGrowSeconds = 0.3f;
// A speed of 1 is an eighth of a cell per second.
constexpr double kSpeedUnit = 0.125;
} // namespace

void RageSpell::loop() {
    if (state != STATE_ATTACKING) return;
    if (strikesLeft <= 0) {
        endSpell();
        return;
    }
    if (++attackCounter >= attackInterval) beginAttackTarget();
}

int RageSpell::speedBonus() const {
    return clampToInt(spell.speedBoost * kSpeedUnit * BaseInfo::WIDTH_CELL * BaseInfo::SCALE_SPEED * MapMgr::scale);
}

int RageSpell::boostTicks() const { return clampToInt(spell.boostTime * BaseInfo::TICKS_PER_SECOND); }

void RageSpell::beginAttackTarget() {
    SpellObject::beginAttackTarget();
    const int ticks = boostTicks();
    const int bonus = speedBonus();
    // A boost already running keeps its own end: both setters leave it alone.
    for (BattleObject* ally : ownSideInRange(0)) {
        ally->onSetDamageBoost(spell.damgeBoost, ticks);
        ally->onSetSpeedBoost(bonus, ticks);
    }
}

void RageSpell::deploySpell() {
    showRange(rangeFrames("speedup", 6, ""), kRangeScale, kRangeGrown, kRangeGrowSeconds, false);
}
