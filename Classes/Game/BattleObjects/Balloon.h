#pragma once
// The balloon ("ARM_6"): flies to defences and drops a level-1 bomb with its own damage at every
// attack start.
#include "Game/BattleObjects/TroopObject.h"

class Balloon : public TroopObject {
public:
    static constexpr int kBombKind = 5;
    static constexpr int kBombLevel = 1;
    Balloon();
    std::string typeName() const override { return "Balloon"; }
    void beginAttackTarget() override;
    DPoint getSourcePoint() override;
};
