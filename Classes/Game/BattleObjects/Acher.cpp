/*
 * Runs the shared troop loop, then shows a bullet whenever the hit tick is reached.
 */
#include "Game/BattleObjects/Acher.h"

#include "Game/Map/MapMgr.h"

#include <algorithm>
#include <iterator>

const int Acher::RAISED_DIRECTIONS[6] = {2, 3, 4, 6, 7, 8};

Acher::Acher() { setFamily({LAYER_GROUND, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 1}); }

void Acher::loop() {
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

DPoint Acher::getSourcePoint() {
    const bool raised = std::find(std::begin(RAISED_DIRECTIONS), std::end(RAISED_DIRECTIONS), moving.direction) !=
                        std::end(RAISED_DIRECTIONS);
    // Scaled with the map: direction 3 adds kRaise * MapMgr::scale to y, direction 5 adds nothing.
    return DPoint{moving.x, moving.y + (raised ? kRaise * MapMgr::scale : 0)};
}
