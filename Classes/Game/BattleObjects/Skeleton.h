#pragma once
// What both skeletons share: a melee blow, and the witch that raised one told of its death.
#include "Game/BattleObjects/TroopObject.h"

class Witch;

class Skeleton : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    void loop() override;
    // Tells its witch, then the troop death.
    void death() override;
    // The witch that raised it; none for a dropped one.
    Witch* witch = nullptr;
};
