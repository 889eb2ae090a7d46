#pragma once
// The flying skeleton ("DAR_8"): melee against flyers, dropped by the air trap.
#include "Game/BattleObjects/Skeleton.h"

class Skeleton2 : public Skeleton {
public:
    Skeleton2();
    std::string typeName() const override { return "Skeleton2"; }
};
