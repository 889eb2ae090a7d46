#pragma once
// The flying skeleton ("DAR_8"): melee against flyers, dropped by the air trap.
#include "Game/BattleObjects/TroopObject.h"

class Witch;

class Skeleton2 : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    Skeleton2();
    std::string typeName() const override { return "Skeleton2"; }
    void loop() override;
    // Tells its witch, then the troop death.
    void death() override;
    Witch* witch = nullptr;
};
