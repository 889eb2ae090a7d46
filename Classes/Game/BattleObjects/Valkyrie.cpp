/*
 * Runs the base's walk-and-attack cycle and, on the hit tick, strikes the target and the ground
 * enemies around her.
 */
#include "Game/BattleObjects/Valkyrie.h"

#include "Game/Battle/BaseInfo.h"
#include "Game/Map/MapMgr.h"

#include <vector>

Valkyrie::Valkyrie() { setFamily({LAYER_GROUND, LAYER_GROUND, 0, ATTACK_MELEE, kHitTick, 0, 1}); }

void Valkyrie::loop() {
    TroopObject::loop();
    if (reachesHitTick()) onAttack();
}

double Valkyrie::swingRadius() const {
    const int cells = target && target->kind == KIND_UNIT ? kExtraCellsAtTroop : kExtraCells;
    // With splash 20, cells 10 wide and scale 1 the radius is 30 against a troop and 40 otherwise.
    return stats.splashRadius + cells * BaseInfo::WIDTH_CELL * MapMgr::scale;
}

void Valkyrie::onAttack() {
    if (!target) return;
    BattleObject* aim = target;
    // The area is read before the first blow: what falls leaves the list.
    std::vector<BattleObject*> around;
    if (MapMgr* maps = MapMgr::getCurInstance())
        around = maps->getObjectInArea(this, BattleObject::getPosition(), swingRadius(), LAYER_GROUND, false);
    aim->onDealDamage(this, 0, -1);
    // An earlier blow may have felled a later entry.
    for (BattleObject* o : around)
        if (o != aim && o->state != STATE_DEAD) o->onDealDamage(this, 0, -1);
}
