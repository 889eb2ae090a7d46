#pragma once
// The event's super healing ("SPE_11"): every own-side object on the battlefield is healed at once.
#include "Game/BattleObjects/SpellObject.h"

class SuperHealingSpell : public InstantSpell {
public:
    std::string typeName() const override { return "SuperHealingSpell"; }
    void beginAttackTarget() override;
};
