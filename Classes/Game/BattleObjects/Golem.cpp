/*
 * Runs a melee troop whose death is an event of its own. A killed unit first strikes the enemy
 * ground around it, then, if its code is the golem's, puts two smaller units on its side, and last
 * goes through the troop death. The dying flag spans that sequence and stops it from starting
 * twice.
 */
#include "Game/BattleObjects/Golem.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"

#include <vector>

Golem::Golem() { setFamily({LAYER_GROUND, LAYER_GROUND, KIND_DEFENCE, ATTACK_MELEE, kHitTick, 0, 1}); }

void Golem::loop() {
    TroopObject::loop();
    meleeHit();
}

// Names the BattleObject version outright, so a TroopObject override would be passed over.
int Golem::getRandomCellCanMove(int cell, int radius) const { return BattleObject::getRandomCellCanMove(cell, radius); }

double Golem::deathRadius() const {
    const int cells = side == SIDE_ATTACKER ? kAttackerDeathCells : kDefenderDeathCells;
    // The configured radius is taken as pixels, the cells are scaled.
    return stats.deathDamageRadius + cells * BaseInfo::WIDTH_CELL * MapMgr::scale;
}

void Golem::onDealDamageDeath() {
    if (stats.damageUponDeath <= 0) return;
    MapMgr* maps = MapMgr::getCurInstance();
    if (!maps) return;
    const std::vector<BattleObject*> around = maps->getObjectInArea(this, BattleObject::getPosition(), deathRadius(),
                                                                    LAYER_GROUND, false);
    // The state is read just before each blow, since an earlier blow in the list can set off
    // further deaths.
    for (BattleObject* o : around)
        if (o->state != STATE_DEAD) o->onDealDamage(this, stats.damageUponDeath, -1);
}

void Golem::death() {
    if (state == STATE_DEAD || dying) return;
    dying = true;
    onDealDamageDeath();
    // Golemites run this same death, so without the code check they would split again.
    if (typeCode == kGolemCode) {
        const int cell = getCurrentCell();
        BattleMgr* mgr = BattleMgr::getInstance();
        mgr->addTroop(kGolemiteCode, cell, level, false, side);
        mgr->addTroop(kGolemiteCode, getRandomCellCanMove(cell, kSplitRadius), level, false, side);
        if (avatar && avatar->getParent())
            FramesEffect::playOnce(avatar->getParent(), kDeathEffect, kDeathEffectFrames, avatar->getPosition(),
                                   GameDataMgr::getInstance()->getGameEffect());
    }
    TroopObject::death();
}
