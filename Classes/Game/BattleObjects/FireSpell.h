#pragma once
// The fire rain ("SPE_7"), cast by the god Ares: strikes like the lightning, without a drop.
#include "Game/BattleObjects/SpellObject.h"

class FireSpell : public SpellObject {
public:
    // The next strike's y offset runs over this many steps (x over 18).
    static constexpr int kStrikeRangeY = 12;

    FireSpell();
    std::string typeName() const override { return "FireSpell"; }
    void setInfo(const std::string& code, int level) override;
    void beginAttackTarget() override;
    // No drop animation and no range effect.
    void effectBeginAttack(const engine::Vec2& point) override;
};
