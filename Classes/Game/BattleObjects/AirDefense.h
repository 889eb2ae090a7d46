#pragma once
// The air defence ("DEF_5"): air targets only, rockets, and a muzzle flash.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class AirDefense : public BuildingDefenses {
public:
    AirDefense();
    std::string typeName() const override { return "AirDefense"; }
    // Muzzle points per level (1 to 9) and facing (1 to 8), in points.
    static constexpr int kLevels = 9;
    static const int P_BULLET[kLevels * 8][2];

    void beginAttackTarget() override;
    engine::Vec2 getSourcePoint() const override;
};
