#pragma once
// The archer ("ARM_2"): ground, shoots arrows at ground and air, the shot shown on tick 14.
#include "Game/BattleObjects/TroopObject.h"

class Acher : public TroopObject {
public:
    static constexpr int kHitTick = 14;
    static constexpr int kBulletKind = 0;
    // Directions whose shot leaves higher, and by how much (times the map scale).
    static const int RAISED_DIRECTIONS[6];
    static constexpr double kRaise = 20;
    Acher();
    std::string typeName() const override { return "Acher"; }
    void loop() override;
    DPoint getSourcePoint() override;
};
