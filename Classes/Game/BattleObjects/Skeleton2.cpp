#include "Game/BattleObjects/Skeleton2.h"

#include "Game/BattleObjects/Witch.h"

Skeleton2::Skeleton2() { setFamily({LAYER_AIR, LAYER_AIR, 0, ATTACK_MELEE, kHitTick, 0, 1}); }

void Skeleton2::loop() {
    TroopObject::loop();
    if (reachesHitTick()) target->onDealDamage(this, 0, -1);
}

void Skeleton2::death() {
    if (state == STATE_DEAD) return;
    Witch::skeletonDied(witch);
    witch = nullptr;
    TroopObject::death();
}
