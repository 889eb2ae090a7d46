/*
 * Boosts the objects already fielded one by one, then adds the same amount to the battle's buff.
 */
#include "Game/BattleObjects/SuperSpeedSpell.h"

#include "Game/Battle/BattleMgr.h"

void SuperSpeedSpell::beginAttackTarget() {
    for (BattleObject* ally : ownSideEverywhere(0)) ally->onGetSuperBoostSpeed(spell.totalDamage);
    BattleMgr::getInstance()->addSuperBuff("SPE_13", static_cast<float>(spell.totalDamage));
}
