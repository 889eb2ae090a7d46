#include "Game/BattleObjects/Acher.h"

#include "Game/Map/MapMgr.h"

#include <algorithm>
#include <iterator>

const int Acher::RAISED_DIRECTIONS[6] = {2, 3, 4, 6, 7, 8};

Acher::Acher() {
    layer = LAYER_GROUND;
    targetLayers = LAYER_BOTH;
    favouriteKind = 0;
    attackStyle = ATTACK_RANGED;
    hitTick = kHitTick;
    bulletType = kBulletKind;
    pathMode = 1;
}

void Acher::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

DPoint Acher::getSourcePoint() {
    const bool raised = std::find(std::begin(RAISED_DIRECTIONS), std::end(RAISED_DIRECTIONS), moving.direction) !=
                        std::end(RAISED_DIRECTIONS);
    return DPoint{moving.x, moving.y + (raised ? kRaise * MapMgr::scale : 0)};
}
