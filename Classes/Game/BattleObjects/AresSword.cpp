#include "Game/BattleObjects/AresSword.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/TroopObject.h"

namespace {
constexpr float kBuffScale = 1.1f;
constexpr const char* kSwordItem = "ITB_1";
} // namespace

void AresSword::setInfo(const std::string&, int) {}

void AresSword::beginAttackTarget() {
    for (BattleObject* ally : ownSideEverywhere(KIND_UNIT)) {
        auto* troop = dynamic_cast<TroopObject*>(ally);
        if (!troop) continue;
        troop->addItemBuffAtk(kSwordItem);
        showAttackBuff(troop, kBuffScale);
    }
    BattleMgr::getInstance()->addAresSwordBuff();
}
