#pragma once
// The Ares sword item ("ITB_1"): every own-side troop takes the item's buff at once, and so do the
// troops deployed later.
#include "Game/BattleObjects/SpellObject.h"

class AresSword : public InstantSpell {
public:
    std::string typeName() const override { return "AresSword"; }
    // The sword has no spell record: nothing to read.
    void setInfo(const std::string& code, int level) override;
    void beginAttackTarget() override;
};
