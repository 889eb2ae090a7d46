#pragma once
// The event's super speed ("SPE_13"): every own-side object moves faster at once, and troops
// deployed later start with the bonus.
#include "Game/BattleObjects/SpellObject.h"

class SuperSpeedSpell : public InstantSpell {
public:
    std::string typeName() const override { return "SuperSpeedSpell"; }
    void beginAttackTarget() override;
};
