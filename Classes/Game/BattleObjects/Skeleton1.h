#pragma once
// The ground skeleton ("DAR_7"): melee, raised by a witch or dropped by a trap.
#include "Game/BattleObjects/TroopObject.h"

class Witch;

class Skeleton1 : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    Skeleton1();
    std::string typeName() const override { return "Skeleton1"; }
    void loop() override;
    // Tells its witch, then the troop death.
    void death() override;
    // The witch that raised it; none for a dropped one.
    Witch* witch = nullptr;
};
