#pragma once
// Ares ("ARM_15"): ground melee against defences first, the blow on tick 8. His passive skill
// rains fire on the target; his ability raises his damage and makes him immune for a while.
#include "Game/BattleObjects/GodObject.h"

class Ares : public GodObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr const char* kFireRain = "SPE_7";

    Ares();
    std::string typeName() const override { return "Ares"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void beginAttackTarget() override;
    void destroy() override;
    void setResponeCell(int cell) override;
    void activeSkill() override;
    // The fire rain on the target's cell.
    void castSkill() override;
};
