#pragma once
// The wall breaker ("ARM_5"): runs for walls (or a walled-in enemy) and blows itself up, hitting
// every enemy of its target's kind around the target.
#include "Game/BattleObjects/TroopObject.h"

class WallBreaker : public TroopObject {
public:
    // The attack counter when it reaches its target: the blast comes interval - 9 ticks later.
    static constexpr int kCounterAtTarget = 10;
    // The blast radius is the splash radius times this; against a wall half a cell more.
    static constexpr double kBlastScale = 1.333;
    static constexpr double kWallBlastExtra = 19;
    static constexpr const char* kBlastWallCode = "WAL_1";
    WallBreaker();
    std::string typeName() const override { return "WallBreaker"; }
    bool isWallBreaker() const override { return true; }
    void loop() override;
    // The blast; then it dies.
    void beginAttackTarget() override;
    void death() override;
};
