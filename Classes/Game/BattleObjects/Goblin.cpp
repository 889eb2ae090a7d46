/*
 * The blow lands within the attack start itself, through onDealDamage with no bullet, and checks
 * the target only after the base start has run.
 */
#include "Game/BattleObjects/Goblin.h"

Goblin::Goblin() { setFamily({LAYER_GROUND, LAYER_GROUND, KIND_RESOURCE, ATTACK_MELEE, kHitTick, 0, 1}); }

void Goblin::beginAttackTarget() {
    TroopObject::beginAttackTarget();
    if (!target || target->state == STATE_DEAD) return;
    const int damage = target->kind == KIND_RESOURCE ? clampToInt(static_cast<double>(stats.damage) * stats.dmgScale)
                                                     : stats.damage;
    target->onDealDamage(this, damage, -1);
}
