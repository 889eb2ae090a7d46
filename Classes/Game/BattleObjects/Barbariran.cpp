#include "Game/BattleObjects/Barbariran.h"

Barbariran::Barbariran() {
    layer = LAYER_GROUND;
    targetLayers = LAYER_GROUND;
    favouriteKind = 0;
    attackStyle = ATTACK_MELEE;
    hitTick = kHitTick;
    pathMode = 1;
}

void Barbariran::setInfo(const std::string& code, int newLevel) {
    TroopObject::setInfo(code, newLevel);
    hitTick = kHitTick;
}

void Barbariran::loop() {
    TroopObject::loop();
    if (reachesHitTick()) target->onDealDamage(this, 0, -1);
}
