#pragma once
// The hog rider ("DAR_2"): ground melee that goes for defences and jumps the walls on its way.
#include "Game/BattleObjects/TroopObject.h"

class HogRider : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    // Walls are passed over.
    static constexpr int kPathMode = 2;
    HogRider();
    std::string typeName() const override { return "HogRider"; }
    void loop() override;
};
