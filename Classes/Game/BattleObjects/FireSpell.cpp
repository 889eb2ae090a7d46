/*
 * Each attack runs the base spell's step, then makes one strike and plays the fire once at the
 * point strike() returned. Without a battle map the strike still happens and just the picture is
 * missing.
 */
#include "Game/BattleObjects/FireSpell.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"

FireSpell::FireSpell() {
    bulletType = kStrikeBullet;
    targetLayers = LAYER_GROUND;
}

void FireSpell::setInfo(const std::string& code, int level) {
    SpellObject::setInfo(code, level);
    widenByOneCell();
}

void FireSpell::beginAttackTarget() {
    SpellObject::beginAttackTarget();
    const engine::Vec2 point = strike(kStrikeRangeY);
    if (BattleMap* map = BattleMap::current())
        FramesEffect::playOnce(map, "firerain", 10, point, GameDataMgr::getInstance()->getGameEffect());
}

void FireSpell::effectBeginAttack(const engine::Vec2&) {}
