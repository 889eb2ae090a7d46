/*
 * Drives a melee god with two skills. The passive one casts a spell with each attack start that
 * has a target; the ability applies its effects for one shared number of ticks, which loop()
 * counts down.
 */
#include "Game/BattleObjects/Ares.h"

#include "Game/Battle/BattleMgr.h"

Ares::Ares() { setFamily({LAYER_GROUND, LAYER_GROUND, KIND_DEFENCE, ATTACK_MELEE, kHitTick, 0, 1}); }

void Ares::setInfo(const std::string& code, int newLevel) {
    GodObject::setInfo(code, newLevel);
    hitTick = kHitTick;
}

void Ares::setResponeCell(int cell) { GodObject::setResponeCell(cell); }

void Ares::beginAttackTarget() {
    GodObject::beginAttackTarget();
    // The target is read after the common start, so the spell falls on whatever target that start
    // leaves.
    if (passiveSkill && target) castSkill();
}

void Ares::castSkill() {
    if (!target) return;
    BattleMgr::getInstance()->addSpell(kFireRain, target->getCurrentCell(), level, false, side);
}

void Ares::loop() {
    if (guardLoop()) return;
    TroopObject::loop();
    if (state == STATE_DEAD) return;
    if (skillCountdown > 0 && --skillCountdown == 0) removeOtherEffect(typeCode);
    meleeHit();
}

void Ares::activeSkill() {
    if (!beginAbility()) return;
    const int d = clampToInt(static_cast<double>(ability.abilityTime) * kTicksPerSecond);
    onSetDamageIncrease(ability.damageIncrease, d);
    onSetImortal(d);
    markAbility(d);
}

void Ares::destroy() {
    // At zero, loop() has no ability effect left to end.
    skillCountdown = 0;
    GodObject::destroy();
}
