#pragma once
// Troops deployed through the battle manager onto a battle with buildings: the building stage's
// own records, the sample troop configuration, a few pictures the troops' deaths put on the map,
// and ticks run as the battle runs them (the manager's tick, then the object list once).
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleTroops.h"
#include "Game/Map/BattleMap.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <string>

namespace battle_testing {

class TroopStage : public BattleBuildingStage {
protected:
    static constexpr int kSide = BattleMap::kSide;
    static int cellAt(int x, int y) { return x + y * kSide; }

    void SetUp() override {
        BattleBuildingStage::SetUp();
        for (const char* file : {"json/Troop.json", "json/TroopBase.json", "json/ContentName.json",
                                 "json/KingQueen.json", "json/SpellLevel.json", "json/SpellBase.json"})
            copySampleResource(file);
        writeResource("json/ItemBuff.json", itemBuffs());
        for (const char* name : {"rip_elixir.png", "rip_darkElixir.png", "ghost.png"}) writePicture(name);
        JsonMgr::getInstance()->init();
        battle->setTick(1);
    }

    virtual std::string itemBuffs() const {
        return R"({"ITB_1": {"buffDamage": 20, "buffMoveSpeed": 10, "buffAttkSpeed": 50, "buffHp": 15, "time": 300},
                   "ITB_2": {"buffDamage": 100, "buffMoveSpeed": 0, "buffAttkSpeed": 0, "buffHp": 100, "time": 300},
                   "ITB_9": {"buffDamage": 0, "buffMoveSpeed": 0, "buffAttkSpeed": 100000, "buffHp": 0, "time": 300}})";
    }

    // A unit of that code deployed as the battle manager deploys it.
    template <class T = TroopObject>
    T* deploy(const std::string& code, int cell, int level = 1, int side = BattleObject::SIDE_ATTACKER) {
        BattleObject* made = battle->addTroop(code, cell, level, false, side);
        T* unit = dynamic_cast<T*>(made);
        EXPECT_NE(unit, nullptr) << code;
        return unit;
    }
    // One battle tick.
    void tick() {
        battle->setTick(battle->getTick() + 1);
        list()->loop();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    int now() const { return battle->getTick(); }
    bool listed(const BattleObject* o) const {
        for (const BattleObject* x : list()->getObjects())
            if (x == o) return true;
        return false;
    }
};

} // namespace battle_testing
