/*
 * A plain melee troop: the common step runs first, then meleeHit() deals with the blow.
 */
#include "Game/BattleObjects/Barbariran.h"

Barbariran::Barbariran() { setFamily({LAYER_GROUND, LAYER_GROUND, 0, ATTACK_MELEE, kHitTick, 0, 1}); }

void Barbariran::setInfo(const std::string& code, int newLevel) {
    TroopObject::setInfo(code, newLevel);
    hitTick = kHitTick;
}

void Barbariran::loop() {
    TroopObject::loop();
    meleeHit();
}
