#include "Game/BattleObjects/FreezeSpell.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Battle/BaseInfo.h"

namespace {
constexpr float kRangeScale = 1.8f;
constexpr float kRangeGrown = 1.9f;
constexpr float kRangeGrowSeconds = 0.3f;
constexpr int kFrozenFrames = 1;
constexpr int kFrozenDepth = 100000;
} // namespace

void FreezeSpell::setInfo(const std::string& code, int level) {
    SpellObject::setInfo(code, level);
    strikesLeft = clampToInt(spell.damgeBoost * BaseInfo::TICKS_PER_SECOND);
}

void FreezeSpell::loop() {
    if (state != STATE_ATTACKING) return;
    ++attackCounter;
    if (attackCounter == attackInterval) beginAttackTarget();
    // Reached or passed: a freeze time below the counter's start would otherwise never be met and
    // the spell would hold the battle open for ever.
    if (attackCounter >= freezeTicks()) endSpell();
}

void FreezeSpell::beginAttackTarget() {
    for (BattleObject* defence : enemiesInRange(KIND_DEFENCE)) {
        defence->onSetFreeze(freezeTicks());
        defence->addOtherEffect("frozen", kFrozenFrames, engine::Vec2(), kFrozenDepth);
    }
}

void FreezeSpell::deploySpell() {
    showRange(rangeFrames("healrange", 8, "kShaderGreenNormal"), kRangeScale, kRangeGrown, kRangeGrowSeconds, false);
}
