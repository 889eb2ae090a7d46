/*
 * Applies an item buff to its whole side in one go: the battle data takes the item, troops already
 * on the field get the picture, and the battle manager is told last.
 */
#include "Game/BattleObjects/AresSword.h"

#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/TroopObject.h"
#include "Game/Data/JsonMgr.h"

namespace {
constexpr const char* kSwordItem = "ITB_1";
constexpr const char* kSuperDamageBuff = "SPE_12";
} // namespace

void AresSword::setInfo(const std::string&, int) {}

void AresSword::beginAttackTarget() {
    BattleMgr* battle = BattleMgr::getInstance();
    if (BattleData* data = battle->getBattleData()) data->addItemBuffAtk(kSwordItem);
    // The picture as a troop deployed later shows it.
    const int total = JsonMgr::getInstance()->getDataSpell(kSuperDamageBuff, 1).totalDamage;
    // The picture's size follows the current super buff, measured against the level 1 record's
    // total damage.
    const float scale = TroopObject::attackBuffScale(battle->getSuperBuff(kSuperDamageBuff), total);
    for (BattleObject* ally : ownSideEverywhere(KIND_UNIT))
        if (dynamic_cast<TroopObject*>(ally)) TroopObject::showAttackBuff(ally, scale, kOverAllDepth);
    battle->addAresSwordBuff();
}
