#pragma once
// The freeze spell ("SPE_5"): 40 ticks after the drop every enemy defence inside its radius
// stops for the freeze time; the spell ends when its counter reaches that time.
#include "Game/BattleObjects/SpellObject.h"

class FreezeSpell : public SpellObject {
public:
    std::string typeName() const override { return "FreezeSpell"; }
    // The freeze time ("damgeBoost" seconds in ticks) goes into the strikes-left field.
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void beginAttackTarget() override;
    void deploySpell() override;

    int freezeTicks() const { return strikesLeft; }
};
