#pragma once
// The cannon ("DEF_1"): ground targets, a cannon ball two ticks after the attack starts, and a muzzle flash.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class Canon : public BuildingDefenses {
public:
    Canon();
    std::string typeName() const override { return "Canon"; }
    // Muzzle points and flash points per level (1 to 11) and facing (1 to 8), in points.
    static constexpr int kLevels = 11;
    static const int P_BULLET[kLevels * 8][2];
    static const int P_EFF_BULLET[kLevels * 8][2];

    void beginAttackTarget() override;
    engine::Vec2 getSourcePoint() const override;
    // The muzzle flash's point for the current facing.
    engine::Vec2 getEffectPoint() const;
};
