/*
 * Runs the shared troop tick first, then tries the blow.
 */
#include "Game/BattleObjects/Giant.h"

Giant::Giant() { setFamily({LAYER_GROUND, LAYER_GROUND, KIND_DEFENCE, ATTACK_MELEE, kHitTick, 0, 1}); }

void Giant::loop() {
    TroopObject::loop();
    meleeHit();
}
