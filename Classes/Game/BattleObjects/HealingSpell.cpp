/*
 * Each attack start heals the objects ownSideInRange returns, with damagePerStrike as the amount
 * healed; deploying the spell adds only the range picture.
 */
#include "Game/BattleObjects/HealingSpell.h"

#include "Engine/GUI/FramesEffect.h"

namespace {
constexpr float kRangeScale = 2.64f;
constexpr float kRangeGrown = 2.74f;
constexpr float kRangeGrowSeconds = 0.3f;
} // namespace

void HealingSpell::beginAttackTarget() {
    SpellObject::beginAttackTarget();
    for (BattleObject* ally : ownSideInRange(0)) ally->onHeal(spell.damagePerStrike, true);
}

void HealingSpell::deploySpell() {
    showRange(rangeFrames("healrange", 8, ""), kRangeScale, kRangeGrown, kRangeGrowSeconds, false);
}
