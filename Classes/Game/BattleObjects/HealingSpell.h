#pragma once
// The healing spell ("SPE_2"): on each pulse every own-side object inside its radius is healed.
#include "Game/BattleObjects/SpellObject.h"

class HealingSpell : public SpellObject {
public:
    std::string typeName() const override { return "HealingSpell"; }
    void beginAttackTarget() override;
    void deploySpell() override;
};
