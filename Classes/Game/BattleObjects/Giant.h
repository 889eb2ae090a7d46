#pragma once
// The giant ("ARM_4"): ground melee that prefers defences, the blow on tick 16.
#include "Game/BattleObjects/TroopObject.h"

class Giant : public TroopObject {
public:
    static constexpr int kHitTick = 16;
    Giant();
    std::string typeName() const override { return "Giant"; }
    void loop() override;
};
