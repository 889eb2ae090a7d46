#pragma once
// The barbarian ("ARM_1") and its larger cousin ("ARM_10"): ground melee, the blow on tick 16.
#include "Game/BattleObjects/TroopObject.h"

class Barbariran : public TroopObject {
public:
    static constexpr int kHitTick = 16;
    Barbariran();
    std::string typeName() const override { return "Barbariran"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
};
