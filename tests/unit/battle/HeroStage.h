#pragma once
// Heroes and gods deployed through the battle manager: the troop stage with the heroes' ability
// records, and the helpers their tests share.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleHeroes.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "unit/battle/TroopStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace battle_testing {

class HeroStage : public TroopStage {
protected:
    void SetUp() override {
        TroopStage::SetUp();
        copySampleResource("json/SkillHero.json");
        JsonMgr::getInstance()->init();
    }
    void reset() {
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
    }
    static void hurt(BattleObject* victim, int damage) {
        BattleObject dealer;
        dealer.typeCode = "DEF_1";
        victim->onDealDamage(&dealer, damage, -1);
    }
    int countOf(const std::string& code, int side) const {
        int n = 0;
        for (const BattleObject* o : list()->getObjects()) n += o->typeCode == code && o->side == side;
        return n;
    }
    // The distance the guard mode measures: dy^2 x 1.77 + dx^2, in map pixels.
    static double ellipse(const BattleObject* a, const BattleObject* b) {
        const double dx = a->moving.x - b->moving.x, dy = a->moving.y - b->moving.y;
        return std::sqrt(dy * dy * BattleObject::kVerticalWeight + dx * dx);
    }
    static double engageRadius() {
        return HeroObject::kEngageCells * HeroObject::kCellPixels * MapMgr::scale * HeroObject::kEllipseStretch;
    }
    int indexOf(const BattleObject* o) const { return list()->getIndexObject(o->objectId); }
};

} // namespace battle_testing
