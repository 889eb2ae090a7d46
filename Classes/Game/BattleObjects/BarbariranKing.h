#pragma once
// The king ("ARM_11"): ground melee, the blow on tick 16. His ability heals him, calls
// barbarians, raises his damage and speed, and pulses an aura over nearby barbarians.
#include "Game/BattleObjects/HeroObject.h"

class FramesEffect;

class BarbariranKing : public HeroObject {
public:
    static constexpr int kHitTick = 16;
    static constexpr const char* kSummonCode = "ARM_1";
    static constexpr const char* kAuraCode = "ARM_1";
    // The aura reaches this far from his cell, in pixels (no map scale).
    static constexpr double kAuraPixels = 5 * 38;
    static constexpr int kPulseTicks = 10;
    static constexpr const char* kGroundEffect = "speedup";

    BarbariranKing();
    ~BarbariranKing() override;
    std::string typeName() const override { return "BarbariranKing"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void destroy() override;
    void setResponeCell(int cell) override;
    void activeSkill() override;
    void buffSkill() override;

    FramesEffect* groundEffect = nullptr; // one reference, or none

private:
    void countDownAbility();
    void removeGroundEffect();
};
