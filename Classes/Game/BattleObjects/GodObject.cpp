/*
 * Each attack start overwrites the passive mark, so one left from an earlier attack does not carry
 * over.
 */
#include "Game/BattleObjects/GodObject.h"

#include "Game/Data/JsonMgr.h"

void GodObject::beginAttackTarget() {
    TroopObject::beginAttackTarget();
    passiveSkill = randomSkill();
}

int GodObject::skillLevel() const { return JsonMgr::getInstance()->getTroopInfo(typeCode, level).skillLevel; }
