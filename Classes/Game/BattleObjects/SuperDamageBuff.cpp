#include "Game/BattleObjects/SuperDamageBuff.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/TroopObject.h"

void SuperDamageBuff::beginAttackTarget() {
    BattleMgr* battle = BattleMgr::getInstance();
    // Picture only: the effect grows with the buff gathered so far.
    const float scale = TroopObject::attackBuffScale(battle->getSuperBuff("SPE_12"), spell.totalDamage);
    for (BattleObject* ally : ownSideEverywhere(0)) {
        ally->removeOtherEffect("DAMA_TROOP");
        showAttackBuff(ally, scale);
    }
    battle->addSuperBuff("SPE_12", static_cast<float>(spell.totalDamage));
}
