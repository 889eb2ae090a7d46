/*
 * Heals in a single call by the record's total damage, with no pulses.
 */
#include "Game/BattleObjects/SuperHealingSpell.h"

void SuperHealingSpell::beginAttackTarget() {
    for (BattleObject* ally : ownSideEverywhere(0)) ally->onHeal(spell.totalDamage, false);
}
