#pragma once
// The rage spell ("SPE_3"): own-side objects inside its radius hit harder and move faster for a
// while; a boost already running is left as it is.
#include "Game/BattleObjects/SpellObject.h"

class RageSpell : public SpellObject {
public:
    std::string typeName() const override { return "RageSpell"; }
    // Strikes are tested first on every tick: with none left the spell dies at once.
    void loop() override;
    void beginAttackTarget() override;
    void deploySpell() override;

    // The speed bonus the record gives, in map pixels per tick.
    int speedBonus() const;
    int boostTicks() const;
};
