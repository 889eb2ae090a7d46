#pragma once
// The ground skeleton ("DAR_7"): melee, raised by a witch or dropped by a trap.
#include "Game/BattleObjects/Skeleton.h"

class Skeleton1 : public Skeleton {
public:
    Skeleton1();
    std::string typeName() const override { return "Skeleton1"; }
};
