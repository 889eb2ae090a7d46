#pragma once
// The wizard ("ARM_7"): ground, fire balls at ground and air with splash, shown on tick 18.
#include "Game/BattleObjects/TroopObject.h"

class Wizard : public TroopObject {
public:
    static constexpr int kHitTick = 18;
    static constexpr int kBulletKind = 8;
    Wizard();
    std::string typeName() const override { return "Wizard"; }
    void loop() override;
    DPoint getSourcePoint() override;
};
