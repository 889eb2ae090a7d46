#include "Game/BattleObjects/Skeleton1.h"

#include "Game/BattleObjects/Witch.h"

Skeleton1::Skeleton1() { setFamily({LAYER_GROUND, LAYER_GROUND, 0, ATTACK_MELEE, kHitTick, 0, 1}); }

void Skeleton1::loop() {
    TroopObject::loop();
    if (reachesHitTick()) target->onDealDamage(this, 0, -1);
}

void Skeleton1::death() {
    if (state == STATE_DEAD) return;
    Witch::skeletonDied(witch);
    witch = nullptr;
    TroopObject::death();
}
