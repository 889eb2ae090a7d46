#pragma once
// What the three gods share on top of the heroes' guard mode: the passive skill that may fire at
// each attack start, with its chance drawn from the battle tick.
#include "Game/BattleObjects/HeroObject.h"

class GodObject : public HeroObject {
public:
    // The base attack start, then the passive mark from the tick.
    void beginAttackTarget() override;
    // The passive skill of the kind; runs when the mark is set.
    virtual void castSkill() {}

    bool passiveSkill = false;

protected:
    // Gods read their skill level from the troop configuration.
    int skillLevel() const override;
};
