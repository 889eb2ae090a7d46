#pragma once
// The goblin ("ARM_3"): ground melee that prefers resource buildings and hits as its attack
// starts, times "dmgScale" against a resource building.
#include "Game/BattleObjects/TroopObject.h"

class Goblin : public TroopObject {
public:
    static constexpr int kHitTick = 30;
    Goblin();
    std::string typeName() const override { return "Goblin"; }
    void beginAttackTarget() override;
};
