#include "Game/BattleObjects/SuperDamageBuff.h"

#include "Game/Battle/BattleMgr.h"

namespace {
constexpr float kBaseScale = 1.1f;
constexpr float kBuffWeight = 0.1f;
} // namespace

void SuperDamageBuff::beginAttackTarget() {
    BattleMgr* battle = BattleMgr::getInstance();
    // Picture only: the effect grows with the buff gathered so far.
    const float scale = spell.totalDamage != 0
                            ? battle->getSuperBuff("SPE_12") * kBuffWeight / static_cast<float>(spell.totalDamage) +
                                  kBaseScale
                            : kBaseScale;
    for (BattleObject* ally : ownSideEverywhere(0)) {
        ally->removeOtherEffect("DAMA_TROOP");
        showAttackBuff(ally, scale);
    }
    battle->addSuperBuff("SPE_12", static_cast<float>(spell.totalDamage));
}
