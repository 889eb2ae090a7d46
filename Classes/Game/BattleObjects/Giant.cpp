#include "Game/BattleObjects/Giant.h"

Giant::Giant() {
    layer = LAYER_GROUND;
    targetLayers = LAYER_GROUND;
    favouriteKind = KIND_DEFENCE;
    attackStyle = ATTACK_MELEE;
    hitTick = kHitTick;
    pathMode = 1;
}

void Giant::loop() {
    TroopObject::loop();
    if (reachesHitTick()) target->onDealDamage(this, 0, -1);
}
