#include "Game/BattleObjects/HogRider.h"

// The jump at walls is the troop loop's look at the next wall on the path.
HogRider::HogRider() { setFamily({LAYER_GROUND, LAYER_GROUND, KIND_DEFENCE, ATTACK_MELEE, kHitTick, 0, kPathMode}); }

void HogRider::loop() {
    TroopObject::loop();
    meleeHit();
}
