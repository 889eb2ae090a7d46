#include "Game/BattleObjects/Goblin.h"

Goblin::Goblin() {
    layer = LAYER_GROUND;
    targetLayers = LAYER_GROUND;
    favouriteKind = KIND_RESOURCE;
    attackStyle = ATTACK_MELEE;
    hitTick = kHitTick;
    pathMode = 1;
}

void Goblin::beginAttackTarget() {
    TroopObject::beginAttackTarget();
    if (!target || target->state == STATE_DEAD) return;
    const int damage = target->kind == KIND_RESOURCE ? clampToInt(static_cast<double>(stats.damage) * stats.dmgScale)
                                                     : stats.damage;
    target->onDealDamage(this, damage, -1);
}
