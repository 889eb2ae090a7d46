#pragma once
// The event's super damage ("SPE_12"): the battle's damage buff of the attackers grows, and every
// own-side object shows it.
#include "Game/BattleObjects/SpellObject.h"

class SuperDamageBuff : public InstantSpell {
public:
    std::string typeName() const override { return "SuperDamageBuff"; }
    void beginAttackTarget() override;
};
