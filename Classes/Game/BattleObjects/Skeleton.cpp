/*
 * Adds a melee blow to the troop tick and reports its death once.
 */
#include "Game/BattleObjects/Skeleton.h"

#include "Game/BattleObjects/Witch.h"

void Skeleton::loop() {
    TroopObject::loop();
    meleeHit();
}

void Skeleton::death() {
    if (state == STATE_DEAD) return;
    Witch::skeletonDied(witch);
    witch = nullptr;
    TroopObject::death();
}
